#!/usr/bin/env python3
"""Draws the map icons of the image store into assets/ (GIF, one pixel = 15 twips).

Run from the project folder with python3 and python3-pil (Debian: apt-get install python3-pil):
    python3 tools/draw_icons.py assets
The pictures are committed; the build does not run this script, and it draws
the same pictures on every run.

Each icon is written as a small text picture below, one character a pixel, or
drawn as a disc. Every icon comes twice: <name>.gif at its own size and
<name>@2x.gif at twice the pixels, drawn afresh with finer detail for screens of
a higher pixel ratio (the image store picks it there; the icon keeps its size).
"""
import math
import sys

from PIL import Image

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets"

PALETTE = {
    '.': (0, 0, 0),
    'w': (255, 255, 255),
    'l': (192, 192, 192),
    'g': (128, 128, 128),
    'c': (0, 200, 255),
    'b': (40, 90, 220),
    'n': (150, 100, 50),
    'k': (90, 60, 30),
    'p': (200, 80, 220),
    'v': (120, 40, 160),
    'y': (255, 215, 0),
    'o': (255, 140, 0),
    'r': (230, 0, 0),
    'G': (0, 200, 0),
    's': (60, 140, 90),
    'e': (70, 160, 230),
}

ICONS = {
    # a station: a grey ring round a lit core
    'base': ['.llll.',
             'lgccgl',
             'lcwwcl',
             'lcwwcl',
             'lgccgl',
             '.llll.'],
    # an asteroid miner: a lumpy rock with a drill light
    'ast': ['..nn..',
            '.nkkn.',
            'nkknnk',
            'nnkyk.',
            '.knnk.',
            '..kk..'],
    # a gas miner: a violet globe with a pale band
    'gas': ['..pp..',
            '.pvvp.',
            'pllllp',
            'pvvvvp',
            '.pvvp.',
            '..pp..'],
    # a battleship: a grey wedge, bow to the right
    'ship': ['ll.....',
             'glll...',
             'gglllw.',
             'ggglllw',
             'gglllw.',
             'glll...',
             'll.....'],
    # a liner: a long golden hull with a row of windows
    'lux': ['.......',
            '..yyy..',
            '.yyyyy.',
            'ywywywy',
            '.yyyyy.',
            '..yyy..',
            '.......'],
    # a secret location: a red speck
    'sec': ['.....',
            '.rrr.',
            '.rrr.',
            '.rrr.',
            '.....'],
    # a jump hole: a green eye in orange and red rings
    'hol': ['.rrrr.',
            'roooor',
            'roGGor',
            'roGGor',
            'roGGor',
            'roooor',
            '.rrrr.'],
    # a jump gate: two white posts joined at the ends
    'gate': ['wwwwww',
             'w....w',
             'w....w',
             'w....w',
             'w....w',
             'w....w',
             'wwwwww'],
}

# The same icons at twice the pixels, drawn afresh.
ICONS2X = {
    'base': ['....llll....',
             '..llggggll..',
             '.lggccccggl.',
             '.lgccccccgl.',
             'lgccwwwwccgl',
             'lgccwwwwccgl',
             'lgccwwwwccgl',
             'lgccwwwwccgl',
             '.lgccccccgl.',
             '.lggccccggl.',
             '..llggggll..',
             '....llll....'],
    'ast': ['....nnnn....',
            '..nnnnkknn..',
            '.nnkknnkkkn.',
            '.nkkknnnkknn',
            'nnkknnkkkkn.',
            'nkkknkkyyknk',
            'nnkkkkkyykkn',
            '.nnkknnkkkn.',
            '.knnkkknnkn.',
            '..kknnkkkk..',
            '...kkkkkk...',
            '....kk......'],
    'gas': ['....pppp....',
            '..ppvvvvpp..',
            '.pvvvvvvvvp.',
            '.pvvvvvvvvp.',
            'pllllllllllp',
            'pllllllllllp',
            'pvvvvvvvvvvp',
            'pvvvvvvvvvvp',
            '.pvllllllvp.',
            '.pvvvvvvvvp.',
            '..ppvvvvpp..',
            '....pppp....'],
    'ship': ['ll............',
             'glll..........',
             'ggllll........',
             'gggllllll.....',
             'ggggllllllll..',
             'gggggllllllllw',
             'gggggllcclllww',
             'gggggllcclllww',
             'gggggllllllllw',
             'ggggllllllll..',
             'gggllllll.....',
             'ggllll........',
             'glll..........',
             'll............'],
    'lux': ['..............',
            '..............',
            '....yyyyyy....',
            '..yyyyyyyyyy..',
            '.yyyyyyyyyyyy.',
            '.yyyyyyyyyyyy.',
            'yywywywywywywy',
            'yywywywywywywy',
            '.yyyyyyyyyyyy.',
            '.yyyyyyyyyyyy.',
            '..yyyyyyyyyy..',
            '....yyyyyy....',
            '..............',
            '..............'],
    'sec': ['..........',
            '..........',
            '..rrrrrr..',
            '..rrrrrr..',
            '..rrrrrr..',
            '..rrrrrr..',
            '..rrrrrr..',
            '..rrrrrr..',
            '..........',
            '..........'],
    'gate': ['.wwwwwwwwww.',
             'wwwwwwwwwwww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'ww........ww',
             'wwwwwwwwwwww',
             '.wwwwwwwwww.'],
}


def rings(width, height, bands):
    """An oval filling width x height, in bands from the rim inwards: (fraction of the radius, character)."""
    rows = []
    cx, cy = (width - 1) / 2.0, (height - 1) / 2.0
    for y in range(height):
        row = ''
        for x in range(width):
            d = math.hypot((x - cx) / (width / 2.0), (y - cy) / (height / 2.0))
            row += next((ch for limit, ch in bands if d > limit), bands[-1][1])
        rows.append(row)
    return rows


# a jump hole: a green eye in orange and red rings
ICONS2X['hol'] = rings(12, 14, [(1.0, '.'), (0.74, 'r'), (0.46, 'o'), (0.0, 'G')])


def disc(size, diameter, inner, outer=None, band=None, scale=1):
    """A disc of the given diameter centred in a size x size square; scale 2 draws the rim and band twice as thick."""
    rows = []
    centre = (size - 1) / 2.0
    radius = diameter / 2.0
    for y in range(size):
        row = ''
        for x in range(size):
            d = math.hypot(x - centre, y - centre)
            if d > radius:
                row += '.'
            elif outer and d > radius - 1.2 * scale:
                row += outer
            elif band and abs(y - centre + scale) < scale:
                row += band
            else:
                row += inner
        rows.append(row)
    return rows


# planets: a blue world with a green band, a docking world in earth tones, a grey moon
for icons, k in ((ICONS, 1), (ICONS2X, 2)):
    icons['plt'] = disc(10 * k, 9 * k, 'b', 'e', 's', k)
    icons['d'] = disc(10 * k, 9 * k, 'n', 's', 'G', k)
    icons['m'] = disc(10 * k, 7 * k, 'l', 'g', None, k)

# suns: discs about 11 pixels across, each in its full colour
SUNS = {'sun': (255, 255, 255), 'suny': (255, 255, 0), 'sunr': (255, 0, 0),
        'sung': (0, 255, 0), 'sunb': (0, 0, 255), 'sunn': (0, 51, 51)}


def write(name, rows, colours):
    """A GIF whose palette holds exactly the colours used, black first."""
    height, width = len(rows), len(rows[0])
    used = sorted(set(''.join(rows)), key=lambda ch: (colours[ch] != (0, 0, 0), ch))
    img = Image.new('P', (width, height))
    img.putpalette([v for ch in used for v in colours[ch]])
    for y, row in enumerate(rows):
        assert len(row) == width, name
        for x, ch in enumerate(row):
            img.putpixel((x, y), used.index(ch))
    img.save(f'{OUT}/{name}.gif')


def main():
    for icons, suffix in ((ICONS, ''), (ICONS2X, '@2x')):
        for name, rows in icons.items():
            write(name + suffix, rows, PALETTE)
    for name, colour in SUNS.items():
        write(name, disc(14, 11, 'x'), {'.': (0, 0, 0), 'x': colour})
        write(name + '@2x', disc(28, 22, 'x'), {'.': (0, 0, 0), 'x': colour})


if __name__ == '__main__':
    main()
