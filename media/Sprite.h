#pragma once

#include "media/QuadVertex.h"
#include "media/SpriteLook.h"

struct Texture;

// A unit square centred on its position, scaled to its size, turned about z, tinted by
// `color` and optionally covered by a cached texture. Plain value object: screens set
// the fields directly and reset a sprite by assigning a freshly built one to it.
// All positions and sizes are logical units (the 800 by 600 plane, origin at the centre).
class Sprite {
public:
    // Makes no GL call: a sprite may be built before the window's context exists (a
    // static screen's) and draws as any other once one does.
    Sprite();
    // Virtual: a TextSprite destroyed through a Sprite pointer frees its own fields too.
    virtual ~Sprite() = default;
    Sprite(const Sprite&) = default;
    // Copies every field, texture included; touches no reference count.
    Sprite& operator=(const Sprite&) = default;

    // The setters that animations drive.
    void setAlpha(float a);
    // Red, green, blue, alpha, copied into color.
    void setColour(const float rgba[4]);
    void setX(float v);
    // path must live for the whole run (a string literal): the texture cache keys on its
    // address. Returns the texture's GL name, or -1 when the image failed to load.
    int setImage(const char* path);

    // What the sprite shows now, fields copied.
    SpriteLook look() const;

    virtual void draw();
    // Bracket any drawing in the sprite's frame: texture and blend state through the
    // shared caches, a modelview push and the sprite transform; endDraw pops it again.
    void beginDraw();
    void endDraw();

    float x, y, z;
    // Applied after the rotation, so it turns with the sprite; not scaled.
    float offsetX, offsetY, offsetZ;
    float scaleX, scaleY, scaleZ;
    // Degrees, counter-clockwise about z.
    float rotation;
    // Red, green, blue, alpha; multiplies the texels.
    float color[4];
    bool blend;
    bool hidden;
    float texOffsetU, texOffsetV;
    float texScaleU, texScaleV;
    bool texMatrix;
    // Shared and owned by the texture cache; never freed by the sprite.
    Texture* texture;

protected:
    // Draws `count` vertices, four to a quad, from client arrays over `vertices` (not
    // kept), in the frame beginDraw set; their texture coordinates only when `textured`.
    // Leaves the vertex and texture coordinate arrays off, as every draw of the game
    // finds them.
    static void drawQuads(const QuadVertex* vertices, int count, bool textured);
};

// GL name of the texture beginDraw last bound; -1 when it last left texturing off, and
// kUnknownTexture when texturing is on but the name bound is not known.
extern int lastBoundTexture;
constexpr int kUnknownTexture = -2;
// The blend state beginDraw last set.
extern bool lastBlend;

// For a texture name about to be deleted: where it is the one beginDraw last bound, the
// next draw binds its texture again, even one that GL gives the same name.
void forgetBoundTexture(unsigned int name);

// Turns texturing and blending off and has the two caches above say so: for a GL context
// whose state they don't know, one that replaced the context they followed.
void resetDrawState();
