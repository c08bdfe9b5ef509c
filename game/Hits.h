#pragma once

#include "shell/Point3.h"

class Sprite;
class TextSprite;

// Where a click or the pointer lands on the live screen. p is on the logical plane.

// p inside the sprite's drawn quad, edges included; its rotation is not taken into account.
bool hitSprite(Point3 p, const Sprite& sprite);
// p on a guess panel row: a band from kRowHitLeft left of the text to kRowHitRight
// right of it, between kRowHitTop and kRowHitBottom row heights below its top, edges
// included. The band does not depend on the name's length.
bool hitNameRow(Point3 p, const TextSprite& row);
