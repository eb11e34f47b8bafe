#!/usr/bin/env python3
"""Draws the program's icon into assets/: a ringed planet on a dark blue square.

Run from the project folder with python3 and python3-pil (Debian: apt-get install python3-pil):
    python3 tools/draw_app_icon.py assets
It writes AppIcon_16.png, AppIcon_32.png, ... AppIcon_256.png (the image
store's pictures AppIcon(16) ... AppIcon(256)); the window icon and the
desktop entry's icons are these. The pictures are committed; the build does
not run this script, and it draws the same pictures on every run.

Each size is drawn afresh at four times its pixels and reduced, with the ring
and the edge thicker at the small sizes, so the planet and its ring still read
at 16 pixels.
"""
import math
import sys

from PIL import Image, ImageDraw, ImageFilter

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets"
SIZES = (16, 32, 48, 64, 128, 256)
OVER = 4  # drawn at four times the pixels, then reduced

BACK_TOP = (24, 40, 120)
BACK_BOTTOM = (6, 10, 48)
PLANET_LIGHT = (255, 214, 140)
PLANET_DARK = (150, 70, 20)
BAND = (196, 110, 45)
RING = (200, 230, 255)
RING_EDGE = (70, 110, 170)
TILT = -22  # degrees the ring leans


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def background(n, small):
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    shade = Image.new("RGBA", (n, n))
    px = shade.load()
    for y in range(n):
        colour = lerp(BACK_TOP, BACK_BOTTOM, y / (n - 1)) + (255,)
        for x in range(n):
            px[x, y] = colour
    mask = Image.new("L", (n, n), 0)
    radius = n * (0.12 if small else 0.18)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, n - 1, n - 1), radius=radius, fill=255)
    img.paste(shade, (0, 0), mask)
    # A few stars on the larger sizes only; they would be noise at 16 pixels.
    if not small:
        draw = ImageDraw.Draw(img)
        for sx, sy, r in ((0.16, 0.2, 0.008), (0.82, 0.14, 0.006), (0.88, 0.78, 0.007), (0.12, 0.84, 0.005)):
            draw.ellipse((sx * n - r * n, sy * n - r * n, sx * n + r * n, sy * n + r * n), fill=(230, 235, 255, 255))
    return img


def planet(n, radius):
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    px = img.load()
    c = n / 2
    light = (c - radius * 0.45, c - radius * 0.5)
    for y in range(int(c - radius) - 1, int(c + radius) + 2):
        for x in range(int(c - radius) - 1, int(c + radius) + 2):
            dx, dy = x + 0.5 - c, y + 0.5 - c
            if dx * dx + dy * dy > radius * radius:
                continue
            d = math.hypot(x + 0.5 - light[0], y + 0.5 - light[1]) / (radius * 1.7)
            colour = lerp(PLANET_LIGHT, PLANET_DARK, min(1.0, d))
            # Two soft bands across the planet, leaning with the ring.
            v = (dy * math.cos(math.radians(TILT)) - dx * math.sin(math.radians(TILT))) / radius
            for centre, width in ((-0.3, 0.12), (0.25, 0.09)):
                if abs(v - centre) < width:
                    colour = lerp(colour, BAND, 0.55 * (1 - abs(v - centre) / width))
            px[x, y] = colour + (255,)
    return img


def ring(n, rx, ry, width, front):
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    draw = ImageDraw.Draw(img)
    c = n / 2
    box = (c - rx, c - ry, c + rx, c + ry)
    draw.ellipse(box, outline=RING_EDGE + (255,), width=int(width + 2 * max(1, width // 5)))
    inner = max(1, width // 5)
    draw.ellipse((box[0] + inner, box[1] + inner, box[2] - inner, box[3] - inner), outline=RING + (255,), width=int(width))
    if front:  # only the near half, below the planet's middle
        cut = Image.new("L", (n, n), 0)
        ImageDraw.Draw(cut).rectangle((0, int(c), n, n), fill=255)
        img.putalpha(Image.composite(img.getchannel("A"), Image.new("L", (n, n), 0), cut))
    return img.rotate(-TILT, resample=Image.BICUBIC, center=(c, c))


def icon(size):
    n = size * OVER
    small = size <= 32
    img = background(n, small)
    radius = n * (0.26 if small else 0.24)
    rx, ry = n * 0.45, n * (0.15 if small else 0.13)
    width = n * (0.075 if small else 0.045)
    img.alpha_composite(ring(n, rx, ry, width, front=False))
    img.alpha_composite(planet(n, radius))
    img.alpha_composite(ring(n, rx, ry, width, front=True))
    out = img.resize((size, size), Image.LANCZOS)
    if size >= 48:
        out = out.filter(ImageFilter.UnsharpMask(radius=0.6, percent=40, threshold=2))
    return out


def main():
    for size in SIZES:
        icon(size).save(f"{OUT}/AppIcon_{size}.png", optimize=True)


if __name__ == "__main__":
    main()
