#!/usr/bin/env python3
"""png_rows.py WINDOW.png CLIENT.png: the client picture must be the bottom rows of the window's
picture (the window adds only its menu bar above). Reads 8-bit RGB or RGBA PNGs without
interlacing, as the game writes them. Exit 0 when they match, 1 with the first difference."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG')
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                sys.exit(f'{path}: depth {depth}, colour type {colour}, interlace {interlace} not read here')
            bpp = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        # Compared as RGB: the alpha channel is not what the window shows.
        rows.append(bytes(line) if bpp == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
    return width, height, rows


window_w, window_h, window = read_png(sys.argv[1])
client_w, client_h, client = read_png(sys.argv[2])
if window_w != client_w or window_h < client_h:
    sys.exit(f'the window is {window_w}x{window_h}, the client picture {client_w}x{client_h}')
top = window_h - client_h
for y in range(client_h):
    if window[top + y] != client[y]:
        x = next(i for i in range(len(client[y])) if window[top + y][i] != client[y][i]) // 3
        sys.exit(f'client row {y} differs from the window\'s row {top + y}, first at x {x}')
print(f'the window\'s bottom {client_h} rows are the client picture')
