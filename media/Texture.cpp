#include "media/Texture.h"

// DevIL decodes the files; ILUT uploads them into GL textures.
#include <IL/il.h>
#include <IL/ilu.h>
// The packaged header leaves its GL half switched off unless asked for.
#define ILUT_USE_OPENGL
#include <IL/ilut.h>

#include "media/Report.h"

namespace {
bool imageLoaderReady = false;
}

GLuint Texture::load(const char* path) {
    // ILUT switches texturing on as it starts; the sprites' state cache relies on GL's
    // enable bits changing only where it changes them, so they are put back below.
    glPushAttrib(GL_ENABLE_BIT);
    if (!imageLoaderReady) {
        ilInit();
        iluInit();
        ilutRenderer(ILUT_OPENGL);
        // Decode every file bottom row first whatever it says; the flip below then
        // leaves the top row first in memory, which ILUT uploads as texture row 0.
        ilEnable(IL_ORIGIN_SET);
        ilOriginFunc(IL_ORIGIN_LOWER_LEFT);
        imageLoaderReady = true;
    }
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    if (ilLoadImage(path)) {
        iluFlipImage();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        ilutGLTexImage(0);
        this->path = path;
        report("Loaded texture ", path);
    } else {
        report("Couldn't load texture ", path);
    }
    ilDeleteImages(1, &image);
    glPopAttrib();
    return id;
}

void Texture::release() {}
