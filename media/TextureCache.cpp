#include "media/TextureCache.h"

#include "media/Texture.h"

TextureCache textureCache;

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
