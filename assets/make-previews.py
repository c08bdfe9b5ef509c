#!/usr/bin/env python3
"""Writes layout previews of the live screen as SVG files, to be rendered to PNG.

    make-previews.py IMG_DIR OUT_DIR

They check the art, and are drawings, not screenshots (those are docs/screenshots/,
taken from the real game by `make screenshots`). Each preview is the 800x600 window:
the pictures from IMG_DIR at the size and place the game draws them, and text in the
game's lettering where the game writes it, made from the longest names the cast can
draw, which a real round seldom deals. Guides (dashed) mark where clicks land and the
box the verdict text must stay in. Standard library only.
"""

import base64
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

# The game rasterises its font at 32 points and 96 dpi and scales by s / 32, so one
# em is 4/3 of a text's scale s in logical units; baselines are 1.587 s apart.
EM_PER_SCALE = 96.0 / 72.0
LINE_SPACING = 1.587


def read(path):
    with open(os.path.join(ROOT, path)) as f:
        return f.read()


class Layout:
    """The numbers the game lays its screens out with, read from the game's own sources
    (shell/LogicalPlane.h, game/Layout.h, game/Layout.cpp), so
    that the previews follow every change to the layout."""

    NUMBER = r"-?[0-9.]+f?"

    def __init__(self):
        self.consts = {}
        for path in ("shell/LogicalPlane.h", "game/Layout.h"):
            for name, value in re.findall(r"constexpr (?:int|float) (k\w+) = (%s);" % self.NUMBER, read(path)):
                self.consts[name] = float(value.rstrip("f"))
        self.pictures = {}
        for path in ("game/Layout.cpp",):
            pattern = r'const Placement (k\w+) = \{"\./img/([^"]+)", (?:nullptr|"\./img/([^"]+)"), ([^}]*)\};'
            for name, picture, hover, numbers in re.findall(pattern, read(path)):
                w, h, d, x, y = (self.value(v.strip()) for v in numbers.split(","))
                self.pictures[name] = {"picture": picture, "hover": hover or None,
                                       "w": w, "h": h, "x": x, "y": y}

    def value(self, text):
        if re.fullmatch(self.NUMBER, text):
            return float(text.rstrip("f"))
        return self[text]

    def __getitem__(self, name):
        if name in self.consts:
            return self.consts[name]
        sys.exit("make-previews: the game's layout names no %s" % name)

    def picture(self, name):
        if name in self.pictures:
            return self.pictures[name]
        sys.exit("make-previews: the game's layout places no %s" % name)


L = Layout()
WIDTH, HEIGHT = L["kPlaneWidth"], L["kPlaneHeight"]


def longest_names():
    """The longest boy's and girl's names the cast can draw, and the cast of the
    longest of each, from the game's table of given names (boys' at even entries)."""
    names = re.findall(r'"([A-Za-z]+)"', read("game/GivenNames.cpp"))
    boys = sorted(names[0::2], key=len, reverse=True)
    girls = sorted(names[1::2], key=len, reverse=True)
    return boys[:4] + girls[:4]


# The longest names the cast can get and the longest texts built from them.
CAST = longest_names()
BOY, GIRL = CAST[0], CAST[4]
QUESTION = "Does %s like %s?\n\n%s" % (BOY, GIRL, "No way! He likes %s" % GIRL)
NEWS = "Did you hear that\n %s likes %s?\n\n%s" % (BOY, GIRL, "No way! That's amazing!!")
VERDICT_WIDE = "That's not true,\n%s likes %s!!\n\n(oops)" % (BOY, GIRL)
VERDICT_TALL = "%s???\nEww, no!\n\nI like %s\n(oops)" % (GIRL, BOY)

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
            % (WIDTH / 2 + x - w / 2, HEIGHT / 2 - y - h / 2, w, h, extra, mime, data))

    def placed(self, name, tint=None, hover=False, x=None):
        """A picture where the game's layout places it; x moves it sideways."""
        p = L.picture(name)
        picture = p["hover"] if hover else p["picture"]
        self.image(picture, p["x"] if x is None else x, p["y"], p["w"], p["h"], tint)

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
                % (WIDTH / 2 + x, HEIGHT / 2 - baseline, EM_PER_SCALE * scale, fill, a, escape(line)))

    def guide(self, left, bottom, right, top, colour="#e0116b"):
        """A dashed box in logical coordinates."""
        self.parts.append(
            '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="%s" stroke-width="1.5" '
            'stroke-dasharray="5 4"/>'
            % (WIDTH / 2 + left, HEIGHT / 2 - top, right - left, top - bottom, colour))

    def sprite_guide(self, name):
        """The click area of a placed picture."""
        p = L.picture(name)
        self.guide(p["x"] - p["w"] / 2, p["y"] - p["h"] / 2, p["x"] + p["w"] / 2, p["y"] + p["h"] / 2)

    def row_guide(self, x, y, scale):
        self.guide(x - L["kRowHitLeft"], y - L["kRowHitBottom"] * scale, x + L["kRowHitRight"],
                   y - L["kRowHitTop"] * scale, "#1f7a70")

    def svg(self):
        defs = "".join(
            '<filter id="%s" x="0" y="0" width="1" height="1"><feColorMatrix type="matrix" '
            'values="%g 0 0 0 0  0 %g 0 0 0  0 0 %g 0 0  0 0 0 1 0"/></filter>' % (key, t[0], t[1], t[2])
            for key, t in self.filters.items())
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n'
                '<defs>%s</defs>\n<rect width="%g" height="%g" fill="#000000"/>\n%s\n</svg>\n'
                % (WIDTH, HEIGHT, WIDTH, HEIGHT, defs, WIDTH, HEIGHT, "\n".join(self.parts)))


def conversation(img, body, tint, guides):
    """The sheet where it holds still, with its text."""
    p = Preview(img)
    p.placed("kBackground")
    p.placed("kSheet", tint, x=L["kSheetShownX"])
    p.text(L["kSheetShownX"] + L["kTextFromSheetX"], L["kTextY"], L["kTextSize"], body, TEXT_GREY)
    p.placed("kGuessButton")
    if guides:
        p.sprite_guide("kGuessButton")
    return p


def panel(img):
    p = conversation(img, QUESTION, (1.0, 0.75, 0.75), False)
    # While choosing the guess button is not drawn; the panel covers the sheet.
    p.parts.pop()
    p.placed("kChooseBox")
    size, step, top = L["kRowSize"], L["kRowStep"], L["kFirstRowY"]
    for i in range(9):
        name = CAST[i] if i < 8 else "No one"
        colour = HOVERED if i == 2 else CHOSEN if i == 8 else BLACK
        p.text(L["kLikerColumnX"], top - step * i, size, name, colour)
        p.row_guide(L["kLikerColumnX"], top - step * i, size)
    for i in range(8):
        p.text(L["kLikedColumnX"], top - step * i, size, CAST[i], CHOSEN if i == 4 else BLACK)
        p.row_guide(L["kLikedColumnX"], top - step * i, size)
    p.placed("kCancel")
    p.placed("kConfirm", hover=True)
    p.sprite_guide("kCancel")
    p.sprite_guide("kConfirm")
    return p


def verdict(img, body):
    p = Preview(img)
    p.placed("kBackground")
    bubble = L.picture("kBubble")
    p.placed("kBubble")
    p.text(L["kVerdictTextX"], L["kTextY"], L["kTextSize"], body, TEXT_GREY)
    # Where the words must stay to sit inside the bubble's drawn outline.
    p.guide(L["kVerdictTextX"], bubble["y"] - bubble["h"] / 2 + 30,
            bubble["x"] + bubble["w"] / 2 - 10, bubble["y"] + bubble["h"] / 2 - 25, "#1f7a70")
    p.placed("kPlayAgain")
    p.sprite_guide("kPlayAgain")
    return p


def main():
    if len(sys.argv) != 3:
        print("usage: make-previews.py IMG_DIR OUT_DIR", file=sys.stderr)
        return 2
    img, out = sys.argv[1], sys.argv[2]
    previews = {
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
