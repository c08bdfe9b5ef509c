#pragma once

#include <cstdint>
#include <map>

struct Texture;

// Path text address -> its texture record. Keyed by the address, not the text: every
// path is one string literal, so one path is one key. Records are never freed.
using TextureCache = std::map<std::uintptr_t, Texture*>;

// The one cache: a static object, empty until the first picture is asked for.
extern TextureCache textureCache;

// Lookup or load; never null. Needs a current GL context when the path is new.
// path must live for the whole run.
Texture* getTexture(const char* path);

// The pictures' other versions follow what is drawn: after a change of screen or of the
// window's size, a frame is watched, and a picture that frame didn't draw goes back to its
// 1x, its other version freed. watchPictureUse starts the watch (every picture unseen;
// each sprite's draw marks its own), dropUnseenVersions ends it.
void watchPictureUse();
void dropUnseenVersions();

// Where a larger version's file is not in the game's folder: a platform that can fetch it
// (a browser, from the site the page came from) starts to, or goes on, and answers true
// while it is on its way; false gives the version up. Null where nothing can be fetched
// (a desktop). The platform calls picturesArrived when a fetch ends, either way.
extern bool (*fetchPicture)(const char* file);
// The pictures waiting for a fetched file try their versions again when next drawn.
void picturesArrived();

// The bytes of texels every picture of the cache holds in GL now (Texture::bytes).
std::int64_t pictureBytes();

// Loads every picture of the cache again (Texture::reload), for a GL context that replaced
// the one they were loaded in. True when every picture that had loaded loaded again; one
// that never loaded is left as it is.
bool reloadTextures();
