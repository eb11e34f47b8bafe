#!/usr/bin/env python3
"""Draws the 31 ship pictures and the ships window's hangar background (our own artwork).

Run from the project folder with python3 and python3-pil (Debian: apt-get install python3-pil):
    python3 tools/draw_ships.py assets
The pictures are committed; the build does not run this script. Every random
choice comes from a fixed seed, so a rerun writes the same pictures.

Each ship is drawn four times larger on a clear layer, with a soft glow behind
its engines on a second layer; the two are then measured, shrunk if need be to
leave a margin of open space on every side, and set in the middle of a star
field, so no picture cuts its ship or its engine glow at an edge. Ship i is
Image1_i, a GIF or (twelve of them) an 8-bit BMP, at the pixel size given in
the table below.
"""
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets"
SCALE = 4     # drawing resolution per picture pixel
MARGIN = 4    # open space, in picture pixels, kept round every ship
SPACE = (0, 0, 8)

LF, HF, VHF, FR = "LF", "HF", "VHF", "FR"
# name, class, width px, height px, hull colour, trim colour, shape variant
SHIPS = [
 ("Anubis", VHF, 240, 170, (150,120,70), (230,200,90), "delta"),
 ("Banshee", LF, 160, 110, (170,60,60), (240,220,200), "arrow"),
 ("Barracuda", HF, 210, 130, (60,90,120), (200,210,230), "fswept"),
 ("Bloodhound", HF, 200, 140, (110,40,40), (210,170,120), "twinboom"),
 ("Cavalier", LF, 155, 115, (90,110,150), (220,220,240), "swept"),
 ("Centurion", HF, 215, 150, (120,120,130), (90,140,220), "delta"),
 ("Clydesdale", FR, 255, 170, (140,130,110), (210,150,60), "barge"),
 ("Crusader", VHF, 235, 160, (160,160,170), (200,40,40), "swept"),
 ("Dagger", LF, 150, 100, (70,80,70), (150,220,120), "needle"),
 ("Defender", LF, 160, 115, (60,80,140), (230,230,230), "straight"),
 ("Dragon", VHF, 250, 175, (70,100,60), (230,180,40), "batwing"),
 ("Drake", HF, 190, 135, (130,90,50), (240,200,120), "batwing"),
 ("Dromedary", FR, 235, 160, (170,150,110), (120,80,40), "hump2"),
 ("Drone", LF, 148, 104, (110,110,110), (250,160,40), "ring"),
 ("Eagle", VHF, 245, 160, (140,140,150), (60,80,160), "fswept"),
 ("Falcon", HF, 195, 130, (90,90,110), (240,120,40), "arrow"),
 ("Hammerhead", HF, 210, 150, (70,110,110), (200,240,240), "hammer"),
 ("Hawk", LF, 158, 108, (150,120,90), (250,240,200), "swept"),
 ("Humpback", FR, 250, 175, (80,100,130), (200,200,210), "hump"),
 ("Legionnaire", HF, 195, 135, (110,50,70), (230,200,100), "straight"),
 ("Mule", FR, 225, 155, (120,110,90), (230,230,100), "barge"),
 ("Patriot", LF, 155, 110, (160,170,190), (40,60,160), "delta"),
 ("Piranha", LF, 150, 106, (80,130,80), (240,80,60), "fswept"),
 ("Rhino", FR, 245, 165, (100,100,105), (240,200,60), "tanker"),
 ("Sabre", VHF, 258, 168, (120,30,40), (220,220,220), "twinboom"),
 ("Starflier", LF, 152, 112, (190,190,200), (70,130,220), "ring"),
 ("Startracker", LF, 162, 112, (150,160,175), (60,150,200), "hammer"),
 ("Stiletto", LF, 154, 100, (50,50,70), (180,120,230), "needle"),
 ("Titan", VHF, 255, 178, (80,80,90), (240,140,40), "hammer"),
 ("Valkyrie", VHF, 250, 165, (170,170,190), (200,60,60), "batwing"),
 ("Wolfhound", HF, 205, 140, (100,100,80), (190,220,120), "twinboom"),
]


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


class Pen:
    """Draws in picture pixels on a layer SCALE times larger, with room round the picture for anything
    that overhangs it; outline widths are picture pixels too. Engine glows are collected apart."""

    def __init__(self, w, h):
        self.pad = max(w, h) // 2
        size = ((w + 2 * self.pad) * SCALE, (h + 2 * self.pad) * SCALE)
        self.layer = Image.new("RGBA", size, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.layer)
        self.glows = []

    def xy(self, pts):
        flat = [c for p in pts for c in p] if isinstance(pts[0], (tuple, list)) else list(pts)
        return [(v + self.pad) * SCALE for v in flat]

    def polygon(self, pts, fill, outline):
        self.draw.polygon(self.xy(pts), fill=fill, outline=outline, width=SCALE)

    def line(self, pts, fill, width=1):
        self.draw.line(self.xy(pts), fill=fill, width=int(width * SCALE))

    def rectangle(self, box, fill=None, outline=None):
        self.draw.rectangle(self.xy(box), fill=fill, outline=outline, width=SCALE)

    def rounded_rectangle(self, box, radius, fill=None, outline=None):
        self.draw.rounded_rectangle(self.xy(box), radius=radius * SCALE, fill=fill, outline=outline, width=SCALE)

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.draw.ellipse(self.xy(box), fill=fill, outline=outline, width=int(width * SCALE))

    def glow(self, cx, cy, rx, ry):
        self.glows.append((cx, cy, rx, ry))

    def picture(self):
        """The ship over its glow, still at drawing resolution."""
        halo = Image.new("RGBA", self.layer.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(halo)
        blur = 1
        for cx, cy, rx, ry in self.glows:
            box = self.xy([cx - rx * 2.2, cy - ry * 1.5, cx + rx * 0.8, cy + ry * 1.5])
            d.ellipse(box, fill=(70, 150, 255, 190))
            blur = max(blur, ry * SCALE * 0.9)
        halo = halo.filter(ImageFilter.GaussianBlur(blur))
        return Image.alpha_composite(halo, self.layer)


def stars(img, rnd):
    """A star field that leaves the outermost two rows and columns empty."""
    w, h = img.size
    d = ImageDraw.Draw(img)
    for _ in range(w * h // 170):
        x, y = rnd.randrange(2, w - 2), rnd.randrange(2, h - 2)
        g = rnd.randrange(70, 256)
        colour = (g, g, min(255, g + 20)) if rnd.random() < 0.8 else (min(255, g + 20), g, max(0, g - 30))
        d.point((x, y), fill=colour)
        if g > 235 and 3 <= x < w - 3 and 3 <= y < h - 3:  # a bright star shines into its neighbours
            dim = shade(colour, 0.35)
            d.point([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], fill=dim)


def poly(d, pts, fill, outline):
    d.polygon(pts, fill=fill, outline=outline)


def mirror(pts, cy):
    return [(x, 2 * cy - y) for x, y in pts]


def engines(d, x, cy, offsets, r, hull):
    """Nozzles at the stern x, their flames and, behind them, a soft glow."""
    for off in offsets:
        y = cy + off
        d.glow(x - r * 1.6, y, r * 1.4, r)
        d.rectangle([x - r * 1.6, y - r, x + r, y + r], fill=shade(hull, 0.6), outline=shade(hull, 0.35))
        d.ellipse([x - r * 2.6, y - r * 0.7, x - r * 1.2, y + r * 0.7], fill=(120, 200, 255))
        d.ellipse([x - r * 2.2, y - r * 0.35, x - r * 1.4, y + r * 0.35], fill=(225, 245, 255))


def cockpit(d, x, cy, l, w):
    d.ellipse([x - l, cy - w, x + l, cy + w], fill=(40, 160, 220), outline=(200, 240, 255))
    d.line([x - l * 0.4, cy - w * 0.5, x + l * 0.5, cy - w * 0.2], fill=(220, 250, 255))


def fighter(d, W, H, hull, trim, shape, cls, rnd):
    cy = H / 2
    L0, L1 = W * 0.12, W * 0.92
    hw = H * {LF: 0.09, HF: 0.12, VHF: 0.15}[cls]
    span = H * {LF: 0.40, HF: 0.44, VHF: 0.46}[cls]
    dark, light = shade(hull, 0.5), shade(hull, 1.3)
    wing_root = L0 + (L1 - L0) * 0.25
    if shape == "arrow":
        wing = [(wing_root, cy - hw), (L0 + (L1 - L0) * 0.62, cy - hw), (L0 - W * 0.02, cy - span)]
    elif shape == "swept":
        wing = [(wing_root, cy - hw), (L0 + (L1 - L0) * 0.55, cy - hw), (L0 + (L1 - L0) * 0.22, cy - span), (L0 + (L1 - L0) * 0.08, cy - span)]
    elif shape == "delta":
        wing = [(L0, cy - hw), (L0 + (L1 - L0) * 0.7, cy - hw), (L0, cy - span)]
    elif shape == "fswept":
        wing = [(wing_root, cy - hw), (L0 + (L1 - L0) * 0.45, cy - hw), (L0 + (L1 - L0) * 0.62, cy - span), (L0 + (L1 - L0) * 0.52, cy - span)]
    elif shape == "straight":
        wing = [(L0 + (L1 - L0) * 0.35, cy - hw), (L0 + (L1 - L0) * 0.58, cy - hw), (L0 + (L1 - L0) * 0.56, cy - span), (L0 + (L1 - L0) * 0.40, cy - span)]
    elif shape == "needle":
        wing = [(L0 + (L1 - L0) * 0.15, cy - hw), (L0 + (L1 - L0) * 0.40, cy - hw), (L0 + (L1 - L0) * 0.12, cy - span * 0.7)]
    elif shape == "batwing":
        a = L0 + (L1 - L0)
        wing = [(L0 + (a - L0) * 0.2, cy - hw), (L0 + (a - L0) * 0.6, cy - hw), (L0 + (a - L0) * 0.45, cy - span),
                (L0 + (a - L0) * 0.30, cy - span * 0.75), (L0 + (a - L0) * 0.18, cy - span * 0.9), (L0 + (a - L0) * 0.05, cy - span * 0.6)]
    elif shape == "hammer":
        wing = [(L0 + (L1 - L0) * 0.2, cy - hw), (L0 + (L1 - L0) * 0.32, cy - hw), (L0 + (L1 - L0) * 0.28, cy - span * 0.8), (L0 + (L1 - L0) * 0.12, cy - span * 0.8)]
    else:  # twinboom, ring
        wing = [(L0 + (L1 - L0) * 0.3, cy - hw), (L0 + (L1 - L0) * 0.55, cy - hw), (L0 + (L1 - L0) * 0.5, cy - span * 0.8), (L0 + (L1 - L0) * 0.3, cy - span * 0.8)]
    for w in (wing, mirror(wing, cy)):
        poly(d, w, hull, dark)
    # wing stripe and tip weapons
    tip = min(wing, key=lambda p: p[1])
    d.line([wing[0], tip], fill=trim, width=2)
    d.line([wing[0][0], 2 * cy - wing[0][1], tip[0], 2 * cy - tip[1]], fill=trim, width=2)
    for sgn in (-1, 1):
        ty = cy + sgn * (cy - tip[1])
        d.rectangle([tip[0] - 2, ty - 2, tip[0] + W * 0.12, ty + 1], fill=shade(hull, 0.7), outline=dark)
    if shape == "twinboom":
        for sgn in (-1, 1):
            by = cy + sgn * span * 0.8
            d.rounded_rectangle([L0, by - hw * 0.6, L0 + (L1 - L0) * 0.75, by + hw * 0.6], radius=4, fill=light, outline=dark)
            engines(d, L0, by, [0], hw * 0.45, hull)
    if shape == "ring":
        r = span * 0.85
        cx = L0 + (L1 - L0) * 0.4
        d.ellipse([cx - r * 0.5, cy - r, cx + r * 0.5, cy + r], outline=trim, width=4)
    if shape == "hammer":
        hx = L1 - (L1 - L0) * 0.22
        d.rounded_rectangle([hx, cy - span * 0.75, hx + (L1 - L0) * 0.12, cy + span * 0.75], radius=5, fill=hull, outline=dark)
        d.line([hx + 3, cy - span * 0.6, hx + 3, cy + span * 0.6], fill=trim, width=2)
    # fuselage
    nose = L1 + (W * 0.04 if shape == "needle" else 0)
    body = [(L0, cy - hw), (L1 - (L1 - L0) * 0.3, cy - hw * 1.1), (nose, cy - hw * 0.15), (nose, cy + hw * 0.15),
            (L1 - (L1 - L0) * 0.3, cy + hw * 1.1), (L0, cy + hw)]
    poly(d, body, light, dark)
    d.line([L0 + 4, cy, L1 - (L1 - L0) * 0.35, cy], fill=shade(hull, 0.8), width=1)
    for k in range(1, 4):
        x = L0 + (L1 - L0) * 0.15 * k
        d.line([x, cy - hw * 0.9, x, cy + hw * 0.9], fill=shade(hull, 0.85))
    n_eng = {LF: 1, HF: 2, VHF: 3}[cls]
    offs = [0] if n_eng == 1 else ([-hw * 0.5, hw * 0.5] if n_eng == 2 else [-hw * 0.7, 0, hw * 0.7])
    engines(d, L0, cy, offs, hw * (0.45 if n_eng > 1 else 0.7), hull)
    if cls == VHF:  # armour plates
        for sgn in (-1, 1):
            d.rectangle([L0 + (L1 - L0) * 0.3, cy + sgn * hw * 1.05 - 3, L0 + (L1 - L0) * 0.55, cy + sgn * hw * 1.05 + 3], fill=trim, outline=dark)
    cockpit(d, L1 - (L1 - L0) * 0.22, cy, (L1 - L0) * 0.08, hw * 0.55)

def freighter(d, W, H, hull, trim, shape, rnd):
    cy = H / 2
    L0, L1 = W * 0.08, W * 0.93
    nose = L1 if shape in ("barge", "tanker") else L1 - W * 0.05
    dark, light = shade(hull, 0.5), shade(hull, 1.25)
    if shape == "barge":
        hh = H * 0.30
        d.rounded_rectangle([L0, cy - hh, L1 - W * 0.12, cy + hh], radius=8, fill=hull, outline=dark)
        # cargo containers in rows
        cols = 4 if W >= 240 else 3
        for c in range(cols):
            for sgn in (-1, 1):
                x = L0 + W * 0.06 + c * (L1 - L0 - W * 0.2) / cols
                d.rectangle([x, cy + sgn * hh * 0.08, x + (L1 - L0 - W * 0.24) / cols, cy + sgn * hh * 0.85],
                            fill=[trim, light, shade(trim, 0.7), light][(c + (sgn > 0)) % 4], outline=dark)
        poly(d, [(L1 - W * 0.12, cy - hh * 0.7), (L1, cy - hh * 0.3), (L1, cy + hh * 0.3), (L1 - W * 0.12, cy + hh * 0.7)], light, dark)
        cockpit(d, L1 - W * 0.07, cy, W * 0.03, hh * 0.25)
        engines(d, L0, cy, [-hh * 0.6, 0, hh * 0.6], hh * 0.2, hull)
    elif shape == "hump2":
        hh = H * 0.30
        d.rounded_rectangle([L0, cy - hh, L1 - W * 0.05, cy + hh], radius=int(hh), fill=hull, outline=dark)
        for k in range(2):
            x = L0 + W * (0.12 + 0.3 * k)
            d.ellipse([x, cy - hh * 0.75, x + W * 0.26, cy + hh * 0.75], fill=light, outline=dark)
            d.ellipse([x + W * 0.06, cy - hh * 0.4, x + W * 0.2, cy + hh * 0.4], fill=trim, outline=dark)
        cockpit(d, L1 - W * 0.12, cy, W * 0.035, hh * 0.25)
        engines(d, L0 + W * 0.02, cy, [-hh * 0.5, 0, hh * 0.5], hh * 0.18, hull)
    elif shape == "hump":
        hh = H * 0.33
        d.ellipse([L0, cy - hh, L1 - W * 0.05, cy + hh], fill=hull, outline=dark)
        d.ellipse([L0 + W * 0.18, cy - hh * 0.7, L0 + W * 0.58, cy + hh * 0.7], fill=light, outline=dark)
        d.ellipse([L0 + W * 0.26, cy - hh * 0.45, L0 + W * 0.5, cy + hh * 0.45], fill=trim, outline=dark)
        for sgn in (-1, 1):
            d.rounded_rectangle([L0 + W * 0.15, cy + sgn * hh * 1.02 - 8, L0 + W * 0.5, cy + sgn * hh * 1.02 + 8], radius=4, fill=shade(hull, 0.8), outline=dark)
        cockpit(d, L1 - W * 0.15, cy, W * 0.04, hh * 0.22)
        engines(d, L0 + W * 0.02, cy, [-hh * 0.4, hh * 0.4], hh * 0.22, hull)
    else:  # tanker: long spine with round tanks
        hh = H * 0.12
        d.rectangle([L0, cy - hh, L1 - W * 0.1, cy + hh], fill=hull, outline=dark)
        n = 3 if W < 245 else 4
        for k in range(n):
            x = L0 + W * 0.1 + k * (L1 - L0 - W * 0.25) / n
            r = (L1 - L0 - W * 0.25) / n * 0.48
            for sgn in (-1, 1):
                d.ellipse([x, cy + sgn * (hh + r) - r, x + 2 * r, cy + sgn * (hh + r) + r], fill=[light, trim][k % 2], outline=dark)
        poly(d, [(L1 - W * 0.1, cy - hh * 1.6), (L1, cy - hh * 0.6), (L1, cy + hh * 0.6), (L1 - W * 0.1, cy + hh * 1.6)], light, dark)
        cockpit(d, L1 - W * 0.05, cy, W * 0.025, hh * 0.5)
        engines(d, L0, cy, [-hh * 0.5, hh * 0.5], hh * 0.5, hull)
    # a running light on the nose
    d.ellipse([nose - 5, cy - 2, nose - 1, cy + 2], fill=(255, 80, 80))


def ship(i, entry):
    name, cls, w, h, hull, trim, shape = entry
    rnd = random.Random(1000 + i)
    img = Image.new("RGB", (w, h), SPACE)
    stars(img, rnd)
    pen = Pen(w, h)
    if cls == FR:
        freighter(pen, w, h, hull, trim, shape, rnd)
    else:
        fighter(pen, w, h, hull, trim, shape, cls, rnd)
    art = pen.picture()
    box = art.getchannel("A").point(lambda a: 255 if a > 3 else 0).getbbox()
    art = art.crop(box)
    fit = min(1.0, (w - 2 * MARGIN) * SCALE / art.width, (h - 2 * MARGIN) * SCALE / art.height)
    size = (max(1, round(art.width * fit / SCALE)), max(1, round(art.height * fit / SCALE)))
    art = art.convert("RGBa").resize(size, Image.BOX).convert("RGBA")
    img.paste(art, ((w - size[0]) // 2, (h - size[1]) // 2), art)
    return img


def main():
    bitmaps = 0
    for i, entry in enumerate(SHIPS):
        kind = "gif"
        if i % 5 in (1, 3) and bitmaps < 12:
            kind, bitmaps = "bmp", bitmaps + 1
        img = ship(i, entry).quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        img.save(f"{OUT}/Image1_{i}.{kind}")
    hangar()


def hangar():
    """The ships window's background: a light hangar bay."""
    W, H = 516, 321
    bg = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(bg)
    for y in range(H):
        g = int(222 - 28 * y / H)
        d.line([0, y, W, y], fill=(g - 6, g, g + 8))
    for x in range(0, W, 43):
        d.line([x, 0, x, H * 0.72], fill=(196, 202, 212))
    for y in range(0, int(H * 0.72), 37):
        d.line([0, y, W, y], fill=(205, 210, 220))
    floor = int(H * 0.72)
    d.rectangle([0, floor, W, H], fill=(176, 180, 186))
    for k in range(-8, 20):
        d.line([W / 2 + k * 18, floor, W / 2 + k * 70, H], fill=(160, 164, 172))
    for y in (floor + 12, floor + 34, floor + 66):
        d.line([0, y, W, y], fill=(162, 166, 174))
    for x in range(24, W, 96):
        d.rectangle([x, 6, x + 50, 10], fill=(250, 250, 236))
    d.line([0, floor, W, floor], fill=(120, 126, 136), width=2)
    bg = bg.filter(ImageFilter.SMOOTH)
    bg.save(f"{OUT}/hangar.png", optimize=True)


if __name__ == "__main__":
    main()
