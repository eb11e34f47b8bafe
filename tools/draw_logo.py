#!/usr/bin/env python3
"""Draws the splash logo (our own artwork): a ringed planet and a fighter under way.

Run from the project folder with python3 and python3-pil (Debian: apt-get install python3-pil):
    python3 tools/draw_logo.py assets
It writes Image2.png at the logo's size, 289 x 175 pixels, and Image2@2x.png at
twice that for screens of a higher pixel ratio, each drawn at its own resolution.
The pictures are committed; the build does not run this script. The stars come
from a fixed seed, so a rerun writes the same pictures.

The planet and its ring are traced as solids seen from far away: the ring is a
flat band round the planet's equator, tipped towards the viewer, so its far
half passes behind the planet and its near half in front; the sun, to the upper
left, lights both, and each casts its shadow on the other. Everything stays
inside the picture with a margin of open space.
"""
import math
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets"
WIDTH, HEIGHT = 289, 175          # the logo's size in picture pixels at scale 1
SAMPLES = 4                       # samples a side per picture pixel at scale 1

PLANET = (196.0, 90.0)            # centre of the planet in the picture
RADIUS = 46.0
RING_IN, RING_OUT = 58.0, 84.0    # the ring's radii in its own plane
TIP = math.radians(17)            # how far the ring plane is tipped towards the viewer
ROLL = math.radians(-14)          # the ring's long axis rises to the right


def unit(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


# The ring plane's normal, the planet's axis: picture x right, y down, z towards the viewer.
_n = (0.0, math.cos(TIP), -math.sin(TIP))
AXIS = (_n[0] * math.cos(ROLL) - _n[1] * math.sin(ROLL), _n[0] * math.sin(ROLL) + _n[1] * math.cos(ROLL), _n[2])
SUN = unit((-0.62, -0.5, 0.6))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def smooth(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def ring_density(r):
    """How much of the light the ring stops at radius r: fine ringlets, a dark gap, soft edges."""
    if r <= RING_IN or r >= RING_OUT:
        return 0.0
    t = (r - RING_IN) / (RING_OUT - RING_IN)
    d = 0.62 + 0.18 * math.sin(t * 31.0) + 0.12 * math.sin(t * 11.0 + 1.3)
    d *= 1.0 - 0.9 * (1.0 - smooth(0.0, 0.012, abs(t - 0.66) - 0.03))   # the gap
    d *= smooth(0.0, 0.04, t) * smooth(0.0, 0.03, 1.0 - t)
    return max(0.0, min(0.92, d))


def ring_colour(r):
    t = (r - RING_IN) / (RING_OUT - RING_IN)
    return mix((196, 178, 150), (232, 224, 206), 0.5 + 0.5 * math.sin(t * 9.0))


def planet_colour(lat):
    """Bands of cloud by latitude (the sine of it, from -1 to 1)."""
    w = lat * 9.0 + 0.7 * math.sin(lat * 23.0)
    t = 0.5 + 0.5 * math.sin(w)
    c = mix((176, 104, 48), (236, 186, 118), t)
    return mix(c, (250, 226, 180), 0.35 * math.exp(-(lat * 6) ** 2))   # a pale equator


def ring_point(x, y):
    """The point of the ring plane seen at (x, y) from the planet's centre, and its radius."""
    z = -(AXIS[0] * x + AXIS[1] * y) / AXIS[2]
    return (x, y, z), math.sqrt(x * x + y * y + z * z)


def in_planet_shadow(p):
    """Whether the planet hides the sun from point p."""
    b = dot(p, SUN)
    c = dot(p, p) - RADIUS * RADIUS
    return b < 0 and b * b - c > 0


def ring_shadow(p):
    """How much light the ring takes from point p of the planet's surface."""
    t = -dot(p, AXIS) / dot(SUN, AXIS)
    if t <= 0:
        return 0.0
    q = (p[0] + t * SUN[0], p[1] + t * SUN[1], p[2] + t * SUN[2])
    return ring_density(math.sqrt(dot(q, q)))


def sample(x, y, sky):
    """The colour seen at picture point (x, y) in front of the given sky colour."""
    dx, dy = x - PLANET[0], y - PLANET[1]
    colour = sky
    ring_p, ring_r = ring_point(dx, dy)
    ring = ring_density(ring_r)
    d2 = dx * dx + dy * dy
    front = -1e9
    if d2 < RADIUS * RADIUS:
        front = math.sqrt(RADIUS * RADIUS - d2)
        p = (dx, dy, front)
        normal = (dx / RADIUS, dy / RADIUS, front / RADIUS)
        light = max(0.0, dot(normal, SUN))
        light *= 1.0 - 0.75 * ring_shadow(p)
        base = planet_colour(dot(normal, AXIS))
        lit = tuple(c * (0.06 + 1.05 * light) for c in base)
        rim = (1.0 - normal[2]) ** 3 * max(0.0, 0.4 + dot(normal, SUN))
        colour = mix(lit, (255, 214, 160), min(1.0, rim * 0.55))
    if ring > 0 and ring_p[2] > front:
        light = 0.08 if in_planet_shadow(ring_p) else 0.3 + 0.7 * abs(dot(AXIS, SUN))
        lit = tuple(c * light for c in ring_colour(ring_r))
        colour = mix(colour, lit, ring)
    return colour


def sky_colour(x, y):
    """Deep space, lighter towards the middle, with a faint violet cloud."""
    d = math.hypot(x - 150, (y - 80) * 1.3) / 190.0
    c = mix((24, 40, 100), (3, 5, 20), min(1.0, d))
    cloud = math.exp(-(((x - 70) / 60.0) ** 2 + ((y - 130) / 30.0) ** 2))
    return mix(c, (70, 36, 96), 0.35 * cloud)


def star_field(scale):
    """The stars as light added to each pixel of a picture at the given scale."""
    rnd = random.Random(20261213)
    w, h = WIDTH * scale, HEIGHT * scale
    light = [[0.0] * w for _ in range(h)]
    tint = [[(1.0, 1.0, 1.0)] * w for _ in range(h)]
    for _ in range(75):
        sx, sy = rnd.uniform(4, WIDTH - 4), rnd.uniform(4, HEIGHT - 4)
        bright = rnd.uniform(0.35, 1.0) ** 2 * 255
        colour = rnd.choice([(1.0, 1.0, 1.0), (1.0, 0.92, 0.75), (0.8, 0.9, 1.0)])
        big = rnd.random() < 0.08
        sigma = (0.75 if big else 0.45) * scale
        cx, cy = sx * scale, sy * scale
        reach = int(sigma * 4) + 1
        for py in range(max(0, int(cy) - reach), min(h, int(cy) + reach + 1)):
            for px in range(max(0, int(cx) - reach), min(w, int(cx) + reach + 1)):
                ex, ey = px + 0.5 - cx, py + 0.5 - cy
                v = bright * math.exp(-(ex * ex + ey * ey) / (2 * sigma * sigma))
                if big:   # a bright star's cross of light
                    v += bright * 0.5 * (math.exp(-abs(ex) / sigma) * math.exp(-(ey * ey) / (0.3 * sigma * sigma))
                                         + math.exp(-abs(ey) / sigma) * math.exp(-(ex * ex) / (0.3 * sigma * sigma)))
                if v > light[py][px]:
                    light[py][px], tint[py][px] = v, colour
    return light, tint


def space(scale):
    """Sky, stars, planet and ring at the given scale."""
    w, h = WIDTH * scale, HEIGHT * scale
    img = Image.new("RGB", (w, h))
    px = img.load()
    light, tint = star_field(scale)
    n = max(1, SAMPLES // scale)
    reach = RING_OUT + 2
    for py in range(h):
        for qx in range(w):
            x, y = (qx + 0.5) / scale, (py + 0.5) / scale
            sky = sky_colour(x, y)
            sky = tuple(min(255.0, c + light[py][qx] * t) for c, t in zip(sky, tint[py][qx]))
            if abs(x - PLANET[0]) > reach or abs(y - PLANET[1]) > reach:
                colour = sky
            else:
                total = [0.0, 0.0, 0.0]
                for j in range(n):
                    for i in range(n):
                        c = sample((qx + (i + 0.5) / n) / scale, (py + (j + 0.5) / n) / scale, sky)
                        total = [t + v for t, v in zip(total, c)]
                colour = [t / (n * n) for t in total]
            px[qx, py] = tuple(max(0, min(255, round(c))) for c in colour)
    return img


def fighter(scale):
    """A fighter flying up and to the right, with its engine glow, on a clear layer."""
    big = scale * 4
    w, h = WIDTH * big, HEIGHT * big
    centre, size, heading = (80.0, 74.0), 0.9, math.radians(-11)
    cos, sin = math.cos(heading), math.sin(heading)

    def at(pts):
        return [((centre[0] + size * (x * cos - y * sin)) * big, (centre[1] + size * (x * sin + y * cos)) * big)
                for x, y in pts]

    def flip(pts):
        return [(x, -y) for x, y in pts]

    glow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    g = ImageDraw.Draw(glow)
    g.polygon(at([(-40, -4.5), (-40, 4.5), (-78, 1.2), (-78, -1.2)]), fill=(90, 160, 255, 120))   # the trail
    for y in (-2.6, 2.6):
        g.ellipse(at([(-52, y - 4.5), (-38, y + 4.5)]), fill=(110, 180, 255, 210))
    glow = glow.filter(ImageFilter.GaussianBlur(2.2 * big))

    ship = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(ship)
    outline, width = (40, 48, 72), max(1, big // 2)
    wing = [(6, -5), (-20, -27), (-30, -28), (-26, -6)]
    d.polygon(at(wing), fill=(150, 160, 190), outline=outline, width=width)
    d.polygon(at(flip(wing)), fill=(112, 120, 150), outline=outline, width=width)
    d.line(at([(4, -7), (-22, -26)]), fill=(220, 90, 60), width=big)
    d.line(at([(4, 7), (-22, 26)]), fill=(190, 70, 50), width=big)
    for y in (-28.5, 27.0):
        d.polygon(at([(-31, y - 1), (-10, y - 1), (-10, y + 1.5), (-31, y + 1.5)]), fill=(90, 96, 120))
    hull = [(52, 0), (20, -6), (-30, -8), (-40, -6), (-40, 6), (-30, 8), (20, 6)]
    d.polygon(at(hull), fill=(214, 222, 240), outline=outline, width=width)
    d.polygon(at([(52, 0), (20, 6), (-30, 8), (-40, 6), (-40, 0)]), fill=(168, 176, 204))   # the shaded side
    d.line(at([(50, 0), (20, -6), (-30, -8)]), fill=(245, 248, 255), width=max(1, big // 2))
    for x in (-26, -12, 2):
        d.line(at([(x, -7), (x, 7)]), fill=(140, 148, 178), width=max(1, big // 2))
    for y in (-3.2, 3.2):
        d.polygon(at([(-45, y - 2.4), (-38, y - 2.8), (-38, y + 2.8), (-45, y + 2.4)]), fill=(70, 76, 96), outline=outline)
        d.ellipse(at([(-48, y - 2.0), (-43, y + 2.0)]), fill=(235, 248, 255))
    d.ellipse(at([(14, -3.4), (34, 3.4)]), fill=(40, 150, 215), outline=(200, 236, 255), width=width)
    d.line(at([(18, -1.8), (28, -2.2)]), fill=(225, 248, 255), width=max(1, big // 2))

    layer = Image.alpha_composite(glow, ship)
    return layer.convert("RGBa").resize((WIDTH * scale, HEIGHT * scale), Image.BOX).convert("RGBA")


def logo(scale):
    img = space(scale).convert("RGBA")
    return Image.alpha_composite(img, fighter(scale)).convert("RGB")


def main():
    # PNG: the program reads no JPEG, so no JPEG reader is loaded at start.
    for scale, name in ((1, "Image2.png"), (2, "Image2@2x.png")):
        logo(scale).save(f"{OUT}/{name}", optimize=True)


if __name__ == "__main__":
    main()
