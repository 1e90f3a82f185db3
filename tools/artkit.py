"""The drawing kit every art generator shares: the PNG and wave writers, the master palette
(tools/palette.json), selective outlines, the sprite-sheet packer and the animation writer.

A generator starts with `artkit.begin(__doc__)`, which reads `--out DIR` (default: the repo's
content/ folder) and sends every file it writes there, at the same relative path:

    import artkit
    if __name__ == "__main__":
        artkit.begin(__doc__)
        artkit.write_sheet("Sprites/thing", [("idle_0", img, (0.5, 0))])

Everything here is deterministic: the same calls write the same bytes on every run, which
tools/regenerate_all.py checks against the committed content. Pure Python (zlib, struct, wave)."""
import argparse
import json
import os
import struct
import wave
import zlib

TOOLS = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(TOOLS, "..", "content"))  # the committed content, to read from
OUT = CONTENT  # where this run writes; begin() changes it

PIXELS_PER_UNIT = 32


# ---------------------------------------------------------------- where files go

def begin(doc=None, argv=None, add_arguments=None):
    """Reads the command line (`--out DIR`, plus whatever add_arguments(parser) adds), points
    every writer at DIR and answers the parsed arguments."""
    global OUT
    parser = argparse.ArgumentParser(description=(doc or "").strip().split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=CONTENT, metavar="DIR",
                        help="the content folder to write into (default: the repo's content/)")
    if add_arguments:
        add_arguments(parser)
    args = parser.parse_args(argv)
    OUT = os.path.abspath(args.out)
    return args


def out_path(*parts):
    """The path of a file to write under the output folder, its folder made."""
    path = os.path.join(OUT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def content_path(*parts):
    """The path of a committed content file, to read."""
    return os.path.join(CONTENT, *parts)


def write_json(relative, data, indent=1):
    """Writes data as JSON to a path relative to the output folder."""
    with open(out_path(relative), "w") as f:
        json.dump(data, f, indent=indent)


# ---------------------------------------------------------------- images

class Image:
    """RGBA pixels, px[y][x] = (r, g, b, a); drawing outside the image is ignored."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return (0, 0, 0, 0)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c if len(c) == 4 else (c[0], c[1], c[2], 255)

    def rect(self, x, y, w, h, c):
        for j in range(h):
            for i in range(w):
                self.set(x + i, y + j, c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x][3]:
                    self.set(ox + x, oy + y, other.px[y][x])

    def copy(self):
        out = Image(self.w, self.h)
        out.px = [row[:] for row in self.px]
        return out

    def png(self):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        return png + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")

    def save(self, path):
        """Writes the image to a path (absolute, or relative to the output folder)."""
        if not os.path.isabs(path):
            path = out_path(path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png())


def read_png(path):
    """Reads an 8-bit RGBA or RGB PNG without interlacing (what Image.save and most tools write)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG file" % path)
    pos, idat, w = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("%s: only 8-bit RGB(A) PNGs without interlacing are read" % path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    if w is None:
        raise ValueError("%s: no IHDR chunk" % path)
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    img, prev, i = Image(w, h), bytearray(stride), 0
    for y in range(h):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        img.px[y] = [tuple(line[x:x + bpp]) + ((255,) if bpp == 3 else ()) for x in range(0, stride, bpp)]
        prev = line
    return img


def shade(c, k):
    """The colour scaled by k (opaque)."""
    return tuple(max(0, min(255, int(v * k))) for v in c[:3]) + (255,)


def luminance(c):
    """Relative luminance of an sRGB colour, 0..1 (as contrast ratios use it)."""
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def contrast(a, b):
    """The luminance contrast ratio of two colours, 1..21."""
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


# ---------------------------------------------------------------- the master palette

def _load_palette(path):
    with open(path) as f:
        entries = json.load(f)
    palette, roles = {}, {}
    for i, e in enumerate(entries):
        name, text = e.get("name"), e.get("colour", "")
        if not name or len(text) != 7 or text[0] != "#":
            raise ValueError('%s: entry %d needs a "name" and a "colour" as "#rrggbb"' % (path, i))
        if name in palette:
            raise ValueError("%s: colour %r is named twice" % (path, name))
        palette[name] = tuple(int(text[k:k + 2], 16) for k in (1, 3, 5))
        roles[name] = e.get("role", "")
    return palette, roles


PALETTE, ROLES = _load_palette(os.path.join(TOOLS, "palette.json"))  # name -> (r, g, b), in file order


def colour(name, alpha=255):
    """A palette colour by name, as (r, g, b, a)."""
    return PALETTE[name] + (alpha,)


def named(role):
    """The names of the palette's colours of one role (neutral, hero, actor, hazard, ui, or a chapter key)."""
    return [n for n in PALETTE if ROLES[n] == role]


# What everything but the hero is drawn from: the palette without the hero's own colours, the
# hazards' hot ones and the interface's, and without anything as bright as the hero's steel.
# The bridge's sky pink is left out too: the nearest colour to shaded bone and iron, it drew
# pink skeletons and axes.
ACTOR = tuple(n for n in PALETTE if ROLES[n] not in ("hero", "hazard", "ui") and n != "dawn"
              and luminance(PALETTE[n]) < luminance(PALETTE["hero_steel"]))
# What hurts (enemy spells, fire, bolts): the hot colours, with dark rims and white-hot hearts,
# and no cool greys or greens to dull it.
HOT = tuple(named("hazard")) + ("ink", "night", "dusk", "plum", "blood_sky", "gold", "candle", "bone")


def _distance(a, b):
    # Weighted by the mean red ("redmean"): close to how far apart colours look, and cheap.
    rm = (a[0] + b[0]) / 2
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return (2 + rm / 256) * dr * dr + 4 * dg * dg + (2 + (255 - rm) / 256) * db * db


_nearest = {}


def _colours(among):
    return tuple(PALETTE.values()) if among is None else tuple(PALETTE[n] for n in among)


def nearest(c, among=None):
    """The palette colour closest to c, as (r, g, b); among: only these names (ACTOR, HOT)."""
    key = (tuple(c[:3]), among)
    hit = _nearest.get(key)
    if hit is None:
        hit = min(_colours(among), key=lambda p: _distance(p, key[0]))
        _nearest[key] = hit
    return hit


def quantise(img, alpha_cut=None, among=None, box=None):
    """Every visible pixel of img snapped to the palette (or to the names among), in place
    (answers img). With alpha_cut, pixels more transparent than it vanish and the rest become
    opaque: hard-edged pixel art. box (x, y, w, h): only that part of img."""
    x0, y0, w, h = box or (0, 0, img.w, img.h)
    for row in img.px[y0:y0 + h]:
        for x in range(x0, min(img.w, x0 + w)):
            p = row[x]
            if not p[3]:
                continue
            a = p[3]
            if alpha_cut is not None:
                if a < alpha_cut:
                    row[x] = (0, 0, 0, 0)
                    continue
                a = 255
            row[x] = nearest(p, among) + (a,)
    return img


def quantise_frames(image, frames, among_of):
    """Snaps each frame of a laid-out sheet to the colours among_of(frame name) answers (ACTOR,
    HOT), in place: a boss and its spell share a sheet but not their colours. Answers image."""
    for name, f in frames.items():
        quantise(image, among=among_of(name), box=(f["x"], f["y"], f["w"], f["h"]))
    return image


def dim(img, max_luminance):
    """Every pixel brighter than max_luminance darkened to it, its hue kept, in place (answers
    img): what must never outshine the hero."""
    cache = {}
    for row in img.px:
        for x, p in enumerate(row):
            if not p[3] or luminance(p) <= max_luminance:
                continue
            key = p[:3]
            if key not in cache:
                lo, hi = 0.0, 1.0
                for _ in range(20):
                    mid = (lo + hi) / 2
                    if luminance(tuple(v * mid for v in key)) > max_luminance:
                        hi = mid
                    else:
                        lo = mid
                cache[key] = tuple(int(v * lo) for v in key)
            row[x] = cache[key] + (p[3],)
    return img


_darker = {}


def darker(c, among=None):
    """The palette's darker tone of c's own colour, as (r, g, b): the nearest palette colour (of
    the names among, if given) to c at about half its brightness that is darker than c (the
    darkest such colour at worst)."""
    key = (tuple(c[:3]), among)
    hit = _darker.get(key)
    if hit is None:
        colours = _colours(among)
        target = tuple(int(v * 0.5) for v in key[0])
        own = luminance(key[0])
        below = [p for p in colours if luminance(p) < own * 0.8]
        hit = min(below, key=lambda p: _distance(p, target)) if below else min(colours, key=luminance)
        _darker[key] = hit
    return hit


def outline(img, colour=None, threshold=0, among=None):
    """A one-pixel rim round everything drawn, in place (answers img): each empty pixel next to a
    drawn one (alpha above threshold) takes the darker tone of that pixel's colour (selective
    outlining; of the names among, if given), or the given colour. Neighbours are tried right,
    left, below, above."""
    edge = []
    px, w, h = img.px, img.w, img.h
    for y in range(h):
        row = px[y]
        for x in range(w):
            if row[x][3]:
                continue
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < w and 0 <= ny < h and px[ny][nx][3] > threshold:
                    edge.append((x, y, px[ny][nx]))
                    break
    for x, y, p in edge:
        px[y][x] = (colour[:3] if colour else darker(p, among)) + (255,)
    return img


def lean(img, pixels, pivot_row=None):
    """The picture sheared about pivot_row (default: its bottom row), whole pixels a row, so
    no pixel is resampled: pixels > 0 moves the top row that far right. Answers a new image."""
    base = img.h - 1 if pivot_row is None else pivot_row
    out = Image(img.w, img.h)
    for y in range(img.h):
        shift = int(round(pixels * (base - y) / max(1, base)))
        for x, p in enumerate(img.px[y]):
            if p[3]:
                out.set(x + shift, y, p)
    return out


def squash(img, rows, pivot_row=None):
    """The picture `rows` pixels shorter above pivot_row (default: its bottom row), by
    dropping rows spread evenly through it: a crouch that resamples nothing. Answers a new image."""
    base = img.h - 1 if pivot_row is None else int(pivot_row)
    drawn = [y for y in range(img.h) if y < base and any(p[3] for p in img.px[y])]
    if rows <= 0 or len(drawn) <= rows:
        return img.copy()
    top = drawn[0]
    drop = {top + (base - top) * (k + 1) // (rows + 1) for k in range(rows)}
    kept = [y for y in range(top, base) if y not in drop]
    out = Image(img.w, img.h)
    out.px[base:] = [r[:] for r in img.px[base:]]
    for k, y in enumerate(reversed(kept)):
        out.px[base - 1 - k] = img.px[y][:]
    return out


# ---------------------------------------------------------------- sheets and animations

def pack(cells, max_width=1024, gap=0):
    """Packs cells [(name, image, pivot)] left to right in rows no wider than max_width (a
    cell wider than that gets a row of its own). pivot is (x, y) from the bottom left in 0..1.
    Answers the sheet image and its frames {name: {x, y, w, h, pivot}}."""
    places, x, y, row_h, width = [], 0, 0, 0, 0
    for name, img, pivot in cells:
        if x and x + img.w > max_width:
            x, y, row_h = 0, y + row_h + gap, 0
        places.append((name, img, pivot, x, y))
        width = max(width, x + img.w)
        x += img.w + gap
        row_h = max(row_h, img.h)
    sheet = Image(max(1, width), max(1, y + row_h))
    frames = {}
    for name, img, pivot, px, py in places:
        if name in frames:
            raise ValueError("frame %r is packed twice" % name)
        sheet.blit(img, px, py)
        frames[name] = {"x": px, "y": py, "w": img.w, "h": img.h, "pivot": [pivot[0], pivot[1]]}
    return sheet, frames


class Atlas:
    """A sheet of a fixed size filled as pictures come: left to right in rows, a new row when
    the next picture does not fit. For generators that draw and place their frames as they go;
    pack() lays out a list of cells known up front."""

    def __init__(self, w, h, ppu=PIXELS_PER_UNIT):
        self.image, self.ppu, self.frames, self._cursor = Image(w, h), ppu, {}, (0, 0, 0)

    def put(self, name, img, pivot):
        x, y, row = self._cursor
        if x + img.w > self.image.w:
            x, y, row = 0, y + row, 0
        self.image.blit(img, x, y)
        self.frames[name] = {"x": x, "y": y, "w": img.w, "h": img.h, "pivot": list(pivot)}
        self._cursor = (x + img.w, y, max(row, img.h))

    def save(self, name):
        """Writes <name>.png and <name>.json, name relative to the output folder."""
        write_atlas(name, self.image, self.frames, self.ppu)


def write_sheet(name, cells, max_width=1024, gap=0, ppu=PIXELS_PER_UNIT):
    """Packs cells and writes <name>.png and <name>.json (name relative to the output folder,
    "Sprites/hero"). Answers the frames."""
    sheet, frames = pack(cells, max_width, gap)
    write_atlas(name, sheet, frames, ppu)
    return frames


def write_atlas(name, image, frames, ppu=PIXELS_PER_UNIT):
    """Writes an already laid-out sheet: <name>.png and its frames in <name>.json."""
    image.save(out_path(name + ".png"))
    write_json(name + ".json", {"pixelsPerUnit": ppu, "frames": frames})


def frame(sheet, name, duration):
    """One animation frame: sheet "Sprites/hero.png", frame name, seconds."""
    return {"sprite": "%s#%s" % (sheet, name), "duration": duration}


def clip(sheet, names, duration, loop=True, events=None):
    """An animation state: the named frames of one sheet, each shown for duration seconds (or
    a list of durations), events [{"frame": i, "name": ...}] fired as frame i starts."""
    durations = duration if isinstance(duration, (list, tuple)) else [duration] * len(names)
    if len(durations) != len(names):
        raise ValueError("%d frames but %d durations" % (len(names), len(durations)))
    state = {"loop": loop, "frames": [frame(sheet, n, d) for n, d in zip(names, durations)]}
    if events:
        state["events"] = events
    return state


def write_animation(name, states, folder="Animations"):
    """Writes <folder>/<name>.json: {"states": {state: {loop, frames, events}}}."""
    write_json(os.path.join(folder, name + ".json"), {"states": states})


# ---------------------------------------------------------------- animation timing

def _f32(v):
    return struct.unpack("<f", struct.pack("<f", v))[0]


MIN_FRAME_SECONDS = 0.001  # engine/render/Animator: shorter frames are shown this long


def timeline(state, seconds=None, step=1.0 / 60):
    """What a state does at the game's fixed step, ticked the way the engine's animator ticks
    it (single-precision time in frame): [(tick, "event name" or "end")] for its first `seconds`
    (default: three times its length). A redrawn state keeps its timeline when its hits land
    and its clip ends on the same ticks as before."""
    frames = [max(_f32(f["duration"]), MIN_FRAME_SECONDS) for f in state["frames"]]
    events = {}
    for e in state.get("events", []):
        events.setdefault(e["frame"], []).append(e["name"])
    total = sum(frames)
    ticks = int((seconds if seconds is not None else 3 * total) / step) + 1
    out = [(0, n) for n in events.get(0, [])]
    dt = _f32(step)
    frame_, t = 0, _f32(0.0)
    for tick in range(1, ticks + 1):
        t = _f32(t + dt)
        guard = 0
        while t >= _f32(frames[frame_]) and guard < 64:
            guard += 1
            t = _f32(t - _f32(frames[frame_]))
            if frame_ == len(frames) - 1:
                if not state.get("loop", True):
                    out.append((tick, "end"))
                    return out
                frame_ = 0
            else:
                frame_ += 1
            out += [(tick, n) for n in events.get(frame_, [])]
            if frame_ == 0:
                out.append((tick, "loop"))
    return out


def split(duration, n):
    """duration cut into n frame lengths of whole milliseconds that add up to it."""
    part = round(duration / n, 3)
    parts = [part] * (n - 1) + [round(duration - part * (n - 1), 3)]
    if min(parts) <= 0:
        raise ValueError("%g s cannot be cut into %d frames" % (duration, n))
    return parts


def beats_clip(sheet, beats, loop=True, was=None):
    """A state drawn with more frames over the beats of an older, coarser one, keeping its
    timing: beats [(seconds, [frame names], [event names])], each beat's time cut among its
    frames, its events fired as its first frame starts. Raises if the cut shifts an event, a
    loop or the end by a single step of the game (the recordings replay on those steps).
    was: for a state without events, the old frames' lengths, when they do not fall on beats
    (four walk frames of 0.12 s redrawn as six)."""
    names, durations, events, before, before_events = [], [], [], [], []
    for k, beat in enumerate(beats):
        seconds, frames = beat[0], beat[1]
        fired = beat[2] if len(beat) > 2 else []
        events += [{"frame": len(names), "name": e} for e in fired]
        before_events += [{"frame": k, "name": e} for e in fired]
        names += frames
        durations += split(seconds, len(frames))
        before.append(seconds)
    state = clip(sheet, names, durations, loop, events)
    if was is not None:
        if before_events:
            raise ValueError("%s: the old frames of a state with events are its beats" % sheet)
        before = list(was)
    reference = clip(sheet, ["beat_%d" % k for k in range(len(before))], before, loop, before_events)
    if timeline(state) != timeline(reference):
        raise ValueError("%s: cutting the beats %s into %s moves an event or the end:\n  %s\n  %s"
                         % (sheet, before, durations, timeline(reference), timeline(state)))
    return state


# ---------------------------------------------------------------- sounds

def write_wav(name, samples, rate=22050, folder="Sounds"):
    """Writes mono 16-bit samples in -1..1 to <folder>/<name>."""
    with wave.open(out_path(folder, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))
