/*
 * Keeps one map of picture records that getTexture fills and the other functions walk whole.
 * Records are added, never erased, so a returned pointer stays good. Nothing here locks the map.
 */
#include "media/TextureCache.h"

#include "media/Texture.h"

TextureCache textureCache;
bool (*fetchPicture)(const char* file) = nullptr;

Texture* getTexture(const char* path) {
    const auto key = reinterpret_cast<std::uintptr_t>(path);
    auto found = textureCache.find(key);
    if (found != textureCache.end()) {
        ++found->second->refCount;
        return found->second;
    }
    // Kept for the whole run, failed loads too, so a missing file is reported once.
    Texture* texture = new Texture;
    texture->load(path);
    textureCache.emplace(key, texture);
    return texture;
}

bool reloadTextures() {
    bool all = true;
    for (const auto& entry : textureCache) {
        Texture* texture = entry.second;
        // `path` is null until a load succeeds, so a picture that never loaded can't make the
        // answer false. One failure doesn't end the loop: the rest still need names in the new
        // context.
        if (texture->path && texture->reload() == static_cast<GLuint>(-1)) all = false;
    }
    return all;
}

void watchPictureUse() {
    for (const auto& entry : textureCache) entry.second->seen = false;
}

// Needs a whole frame drawn since watchPictureUse; called straight after it, this would drop every
// picture's version.
void dropUnseenVersions() {
    for (const auto& entry : textureCache)
        if (!entry.second->seen) entry.second->dropVersion();
}

std::int64_t pictureBytes() {
    std::int64_t sum = 0;
    for (const auto& entry : textureCache) sum += entry.second->bytes();
    return sum;
}

void picturesArrived() {
    for (const auto& entry : textureCache) entry.second->stopWaiting();
}
