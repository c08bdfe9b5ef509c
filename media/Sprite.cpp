#include "media/Sprite.h"

#include <GL/gl.h>

#include <cmath>

#include "media/PixelScale.h"
#include "media/Texture.h"
#include "media/TextureCache.h"

int lastBoundTexture = -1;
bool lastBlend = false;
PixelScale pixelScale;

void forgetBoundTexture(unsigned int name) {
    if (lastBoundTexture >= 0 && static_cast<unsigned int>(lastBoundTexture) == name)
        lastBoundTexture = kUnknownTexture;
}

void resetDrawState() {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    lastBoundTexture = -1;
    lastBlend = false;
}

namespace {

// The square every sprite scales, one unit a side, counter-clockwise seen from +z, in the
// z = 0 plane. Texture row v = 0 is on the top edge, so an image uploaded top row first
// shows upright. It has no normal: the game never turns lighting on.
const QuadVertex kUnitQuad[4] = {
    {-0.5f, -0.5f, 0, 1},
    {0.5f, -0.5f, 1, 1},
    {0.5f, 0.5f, 1, 0},
    {-0.5f, 0.5f, 0, 0},
};

}  // namespace

Sprite::Sprite()
    : x(0),
      y(0),
      z(0),
      offsetX(0),
      offsetY(0),
      offsetZ(0),
      scaleX(1),
      scaleY(1),
      scaleZ(1),
      rotation(0),
      color{1, 1, 1, 1},
      blend(true),
      hidden(false),
      texOffsetU(0),
      texOffsetV(0),
      texScaleU(1),
      texScaleV(1),
      texMatrix(false),
      texture(nullptr) {}

void Sprite::setAlpha(float a) { color[3] = a; }

void Sprite::setColour(const float rgba[4]) {
    for (int i = 0; i < 4; ++i) color[i] = rgba[i];
}

void Sprite::setX(float v) { x = v; }

int Sprite::setImage(const char* path) {
    texture = getTexture(path);
    return texture ? static_cast<int>(texture->id) : -1;
}

SpriteLook Sprite::look() const {
    return SpriteLook{{x, y, z},
                      {offsetX, offsetY, offsetZ},
                      {scaleX, scaleY, scaleZ},
                      rotation,
                      {color[0], color[1], color[2], color[3]},
                      {texOffsetU, texOffsetV},
                      {texScaleU, texScaleV},
                      blend,
                      hidden,
                      texMatrix,
                      texture};
}

bool operator==(const SpriteLook& a, const SpriteLook& b) {
    auto same = [](const float* p, const float* q, int n) {
        for (int i = 0; i < n; ++i)
            if (p[i] != q[i]) return false;
        return true;
    };
    return same(a.position, b.position, 3) && same(a.offset, b.offset, 3) &&
           same(a.scale, b.scale, 3) && a.rotation == b.rotation && same(a.color, b.color, 4) &&
           same(a.texOffset, b.texOffset, 2) && same(a.texScale, b.texScale, 2) &&
           a.blend == b.blend && a.hidden == b.hidden && a.texMatrix == b.texMatrix &&
           a.texture == b.texture;
}

void Sprite::draw() {
    if (hidden) return;
    beginDraw();
    // beginDraw left texturing on exactly when it bound a picture.
    drawQuads(kUnitQuad, 4, lastBoundTexture != -1);
    endDraw();
}

void Sprite::drawQuads(const QuadVertex* vertices, int count, bool textured) {
    if (count <= 0) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &vertices->x);
    if (textured) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &vertices->u);
    }
    glDrawArrays(GL_QUADS, 0, count);
    if (textured) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void Sprite::beginDraw() {
    // The picture's version for the pixels it covers: a texture matrix that shows a part
    // of it stretches that part over the sprite.
    if (texture) {
        const float partU = texMatrix && texScaleU != 0 ? std::fabs(texScaleU) : 1;
        const float partV = texMatrix && texScaleV != 0 ? std::fabs(texScaleV) : 1;
        texture->fit(std::fabs(scaleX) * pixelScale.x / partU,
                     std::fabs(scaleY) * pixelScale.y / partV);
        texture->seen = true;
    }
    const int id = texture ? static_cast<int>(texture->id) : -1;
    if (id != lastBoundTexture) {
        if (lastBoundTexture == -1) glEnable(GL_TEXTURE_2D);
        if (id == -1)
            glDisable(GL_TEXTURE_2D);
        else
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(id));
        lastBoundTexture = id;
    }
    // An opaque picture at full alpha covers what is beneath exactly as blending it would.
    const bool blending = blend && !(texture && texture->opaque && color[3] >= 1.0f);
    if (blending != lastBlend) {
        if (blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        lastBlend = blending;
    }
    glPushMatrix();
    glColor4fv(color);
    glTranslatef(x, y, z);
    glRotatef(rotation, 0, 0, 1);
    glTranslatef(offsetX, offsetY, offsetZ);
    glScalef(scaleX, scaleY, scaleZ);
    if (texMatrix) {
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        glLoadIdentity();
        glTranslatef(texOffsetU, texOffsetV, 0);
        // A zero z scale: texture coordinates are two-dimensional here.
        glScalef(texScaleU, texScaleV, 0);
    }
}

void Sprite::endDraw() {
    if (texMatrix) {
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    glPopMatrix();
}
