#!/usr/bin/env python3
"""Writes layout previews of the game's screens as SVG files, to be rendered to PNG.

    make-previews.py IMG_DIR OUT_DIR

Each preview is the 800x600 window: the pictures from IMG_DIR at the size and place
the game draws them, and sample text in the game's lettering where the game writes
it, with the longest texts the game can show. Guides (dashed) mark where clicks land
and the box the verdict text must stay in. Standard library only.
"""

import base64
import sys
from xml.sax.saxutils import escape

# The game rasterises its font at 32 points and 96 dpi and scales by s / 32, so one
# em is 4/3 of a text's scale s in logical units; baselines are 1.587 s apart.
EM_PER_SCALE = 96.0 / 72.0
LINE_SPACING = 1.587

# The longest names the cast can get (eleven letters) and the longest texts built
# from them.
BOY = "Bartholomew"
GIRL = "Alexandrina"
QUESTION = "Does %s like %s?\n\n%s" % (BOY, GIRL, "No way! He likes %s" % GIRL)
NEWS = "Did you hear that\n %s likes %s?\n\n%s" % (BOY, GIRL, "No way! That's amazing!!")
VERDICT_WIDE = "That's not true,\n%s likes %s!!\n\n(oops)" % (BOY, GIRL)
VERDICT_TALL = "%s???\nEww, no!\n\nI like %s\n(oops)" % (GIRL, BOY)
CAST = [BOY, "Christopher", "Maximillian", "Sebastian", GIRL, "Evangeline", "Gwendolyn", "Josephine"]

TEXT_GREY = (0.2, 0.2, 0.2, 0.8)
BLACK = (0.0, 0.0, 0.0, 1.0)
HOVERED = (0.8, 0.8, 0.0, 1.0)
CHOSEN = (0.0, 0.0, 1.0, 1.0)


class Preview:
    def __init__(self, img_dir):
        self.img_dir = img_dir
        self.parts = []
        self.filters = {}

    def image(self, name, x, y, w, h, tint=None):
        """A picture drawn w by h with its centre at logical (x, y), optionally
        multiplied by an RGB tint as the game's vertex colour does."""
        path = "%s/%s" % (self.img_dir, name)
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        mime = "image/jpeg" if name.endswith(".jpg") else "image/png"
        extra = ""
        if tint is not None:
            key = "tint%d" % len(self.filters)
            self.filters[key] = tint
            extra = ' filter="url(#%s)"' % key
        self.parts.append(
            '<image x="%g" y="%g" width="%g" height="%g" preserveAspectRatio="none"%s href="data:%s;base64,%s"/>'
            % (400 + x - w / 2, 300 - y - h / 2, w, h, extra, mime, data))

    def text(self, x, y, scale, body, colour):
        """Lines as the game writes them: first baseline 1.587 s below y."""
        r, g, b, a = colour
        fill = "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))
        for k, line in enumerate(body.split("\n")):
            if not line:
                continue
            baseline = y - LINE_SPACING * scale * (k + 1)
            self.parts.append(
                '<text xml:space="preserve" x="%g" y="%g" font-family="Comic Neue" font-weight="bold" '
                'font-size="%g" fill="%s" fill-opacity="%g">%s</text>'
                % (400 + x, 300 - baseline, EM_PER_SCALE * scale, fill, a, escape(line)))

    def guide(self, left, bottom, right, top, colour="#e0116b"):
        """A dashed box in logical coordinates."""
        self.parts.append(
            '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="%s" stroke-width="1.5" '
            'stroke-dasharray="5 4"/>' % (400 + left, 300 - top, right - left, top - bottom, colour))

    def sprite_guide(self, x, y, w, h):
        self.guide(x - w / 2, y - h / 2, x + w / 2, y + h / 2)

    def row_guide(self, x, y, scale):
        self.guide(x - 10, y - 1.75 * scale, x + 150, y - 0.33 * scale, "#1f7a70")

    def svg(self):
        defs = "".join(
            '<filter id="%s" x="0" y="0" width="1" height="1"><feColorMatrix type="matrix" '
            'values="%g 0 0 0 0  0 %g 0 0 0  0 0 %g 0 0  0 0 0 1 0"/></filter>' % (key, t[0], t[1], t[2])
            for key, t in self.filters.items())
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">\n'
                '<defs>%s</defs>\n<rect width="800" height="600" fill="#000000"/>\n%s\n</svg>\n'
                % (defs, "\n".join(self.parts)))


def conversation(img, body, tint, guides):
    p = Preview(img)
    p.image("bg.jpg", 0, 0, 800, 800)
    p.image("paper.png", 0, 0, 500, 500, tint)
    p.text(-200, 75, 20, body, TEXT_GREY)
    p.image("button.png", 275, -175, 200, 100)
    if guides:
        p.sprite_guide(275, -175, 200, 100)
    return p


def panel(img):
    p = conversation(img, QUESTION, (1.0, 0.75, 0.75), False)
    # While choosing the guess button is not drawn; the panel covers the sheet.
    p.parts.pop()
    p.image("chooseBox.png", 0, 0, 512, 512)
    for i in range(9):
        name = CAST[i] if i < 8 else "No one"
        colour = HOVERED if i == 2 else CHOSEN if i == 8 else BLACK
        p.text(-200, 200 - 40 * i, 25, name, colour)
        p.row_guide(-200, 200 - 40 * i, 25)
    for i in range(8):
        p.text(75, 200 - 40 * i, 25, CAST[i], CHOSEN if i == 4 else BLACK)
        p.row_guide(75, 200 - 40 * i, 25)
    p.image("cancel.png", 100, -180, 64, 64)
    p.image("confirm2.png", 180, -180, 64, 64)
    p.sprite_guide(100, -180, 64, 64)
    p.sprite_guide(180, -180, 64, 64)
    return p


def verdict(img, body):
    p = Preview(img)
    p.image("bg.jpg", 0, 0, 800, 800)
    p.image("speech1.png", 0, 0, 500, 250)
    p.text(-150, 75, 20, body, TEXT_GREY)
    p.guide(-150, -95, 240, 100, "#1f7a70")
    p.image("playAgain.png", 0, -200, 256, 64)
    p.sprite_guide(0, -200, 256, 64)
    return p


def full_screen(img, name):
    p = Preview(img)
    p.image(name, 0, 0, 800, 800)
    return p


def main():
    if len(sys.argv) != 3:
        print("usage: make-previews.py IMG_DIR OUT_DIR", file=sys.stderr)
        return 2
    img, out = sys.argv[1], sys.argv[2]
    previews = {
        "screen-title": full_screen(img, "splash.jpg"),
        "screen-instructions": full_screen(img, "instructions.jpg"),
        "screen-end": full_screen(img, "end.jpg"),
        "screen-conversation": conversation(img, NEWS, (0.75, 1.0, 0.75), False),
        "layout-question": conversation(img, QUESTION, (1.0, 0.75, 1.0), True),
        "layout-news": conversation(img, NEWS, (0.75, 0.75, 0.75), True),
        "layout-panel": panel(img),
        "layout-verdict-wide": verdict(img, VERDICT_WIDE),
        "layout-verdict-tall": verdict(img, VERDICT_TALL),
    }
    for name, preview in previews.items():
        with open("%s/%s.svg" % (out, name), "w") as f:
            f.write(preview.svg())
    return 0


if __name__ == "__main__":
    sys.exit(main())
