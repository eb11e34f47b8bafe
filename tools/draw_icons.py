#!/usr/bin/env python3
"""Draws the map icons of the image store into assets/ (GIF, one pixel = 15 twips).

Each icon is written as a small text picture below, one character a pixel, then
turned into a GIF with ImageMagick's convert. Run from the project folder:
    python3 tools/draw_icons.py
"""
import math
import os
import subprocess
import tempfile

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


def disc(size, diameter, inner, outer=None, band=None):
    """A disc of the given diameter centred in a size x size square."""
    rows = []
    centre = (size - 1) / 2.0
    radius = diameter / 2.0
    for y in range(size):
        row = ''
        for x in range(size):
            d = math.hypot(x - centre, y - centre)
            if d > radius:
                row += '.'
            elif outer and d > radius - 1.2:
                row += outer
            elif band and abs(y - centre + 1) < 1:
                row += band
            else:
                row += inner
        rows.append(row)
    return rows


# planets: a blue world with a green band, a docking world in earth tones, a grey moon
ICONS['plt'] = disc(10, 9, 'b', 'e', 's')
ICONS['d'] = disc(10, 9, 'n', 's', 'G')
ICONS['m'] = disc(10, 7, 'l', 'g')

# suns: discs about 11 pixels across, each in its full colour
SUNS = {'sun': (255, 255, 255), 'suny': (255, 255, 0), 'sunr': (255, 0, 0),
        'sung': (0, 255, 0), 'sunb': (0, 0, 255), 'sunn': (0, 51, 51)}


def write(name, rows, colours):
    height, width = len(rows), len(rows[0])
    lines = ['P3', f'{width} {height}', '255']
    for row in rows:
        assert len(row) == width, name
        lines.append(' '.join('%d %d %d' % colours[ch] for ch in row))
    with tempfile.NamedTemporaryFile('w', suffix='.ppm', delete=False) as f:
        f.write('\n'.join(lines) + '\n')
        temp = f.name
    subprocess.run(['convert', temp, os.path.join('assets', name + '.gif')], check=True)
    os.unlink(temp)


for name, rows in ICONS.items():
    write(name, rows, PALETTE)
for name, colour in SUNS.items():
    write(name, disc(14, 11, 'x'), {'.': (0, 0, 0), 'x': colour})
