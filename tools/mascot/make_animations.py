#!/usr/bin/env python3
"""Writes Pelko's mascot animations (Lottie JSON) into resources/animations/.

Pelko is a small round lookout: an amber body, a cream belly, two dark eyes with a
highlight, pink cheeks, little feet and an antenna with a glowing tip. Each mood is one
file; the drawing is shared and only the motion changes.

    python3 tools/mascot/make_animations.py        # rewrites the seven files

The files are committed; run this again only after changing the drawing or a mood.
"""
import json
import math
import os
import sys

W, H = 200, 200

# Colours (r, g, b in 0..1).
def hexcolor(h, a=1.0):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)] + [a]

BODY = hexcolor("#F5A53B")
BODY_SHADE = hexcolor("#E38A25")
BELLY = hexcolor("#FFE3B3")
INK = hexcolor("#2E2733")
WHITE = hexcolor("#FFFFFF")
CHEEK = hexcolor("#FF7F7A")
TIP = hexcolor("#FF6A3D")
GOLD = hexcolor("#FFC83D")
DROP = hexcolor("#6CB8F0")
SHADOW = hexcolor("#000000")
SLEEP = hexcolor("#8C84A8")

EASE = (0.42, 0.0, 0.58, 1.0)      # ease in-out
EASE_OUT = (0.2, 0.0, 0.2, 1.0)
EASE_IN = (0.6, 0.0, 0.9, 0.6)
LINEAR = (0.0, 0.0, 1.0, 1.0)


# ---------------------------------------------------------------- properties
def st(v):
    return {"a": 0, "k": v}


def _vec(v):
    return v if isinstance(v, list) else [v]


def an(keys):
    """Animated property from [(frame, value[, easing or 'hold'])]."""
    out = []
    for i, key in enumerate(keys):
        t, v = key[0], key[1]
        ease = key[2] if len(key) > 2 else EASE
        kf = {"t": t, "s": _vec(v)}
        if i < len(keys) - 1:
            if ease == "hold":
                kf["h"] = 1
            else:
                kf["e"] = _vec(keys[i + 1][1])
                kf["o"] = {"x": [ease[0]], "y": [ease[1]]}
                kf["i"] = {"x": [ease[2]], "y": [ease[3]]}
        out.append(kf)
    return {"a": 1, "k": out}


def prop(v):
    """A value, or an animated property when given a list of key tuples."""
    if isinstance(v, dict):
        return v
    return st(v)


# ---------------------------------------------------------------- shapes
def tr(p=(0, 0), a=(0, 0), s=(100, 100), r=0, o=100):
    return {"ty": "tr",
            "p": prop(list(p)) if not isinstance(p, dict) else p,
            "a": prop(list(a)) if not isinstance(a, dict) else a,
            "s": prop(list(s)) if not isinstance(s, dict) else s,
            "r": prop(r), "o": prop(o), "sk": st(0), "sa": st(0)}


def group(name, items, **t):
    return {"ty": "gr", "nm": name, "it": items + [tr(**t)]}


def ellipse(w, h, p=(0, 0)):
    return {"ty": "el", "d": 1, "p": st(list(p)), "s": prop([w, h]) if not isinstance(w, dict) else w}


def rect(w, h, radius, p=(0, 0)):
    return {"ty": "rc", "d": 1, "p": st(list(p)), "s": st([w, h]), "r": st(radius)}


def path(vertices, ins=None, outs=None, closed=False):
    n = len(vertices)
    return {"ty": "sh", "ks": st({"v": vertices, "i": ins or [[0, 0]] * n,
                                  "o": outs or [[0, 0]] * n, "c": closed})}


def anim_path(keys, closed=False):
    """Animated path from [(frame, (vertices, ins, outs)[, easing])]."""
    out = []
    for i, key in enumerate(keys):
        t, (v, ins, outs) = key[0], key[1]
        ease = key[2] if len(key) > 2 else EASE
        shape = {"v": v, "i": ins, "o": outs, "c": closed}
        kf = {"t": t, "s": [shape]}
        if i < len(keys) - 1:
            nv, ni, no = keys[i + 1][1]
            kf["e"] = [{"v": nv, "i": ni, "o": no, "c": closed}]
            kf["o"] = {"x": [ease[0]], "y": [ease[1]]}
            kf["i"] = {"x": [ease[2]], "y": [ease[3]]}
        out.append(kf)
    return {"ty": "sh", "ks": {"a": 1, "k": out}}


def fill(color, opacity=100):
    return {"ty": "fl", "c": prop(color), "o": prop(opacity), "r": 1}


def stroke(color, width, opacity=100):
    return {"ty": "st", "c": prop(color), "o": prop(opacity), "w": prop(width), "lc": 2, "lj": 2, "ml": 4}


# ---------------------------------------------------------------- the character
# Coordinates inside the rig: the origin is the middle of the ground line, y grows downwards.
BODY_Y = -56
EYE_Y = -66
EYE_X = 17


def mouth_shape(kind):
    """(vertices, ins, outs) for a mouth of the given kind, centred on (0, 0)."""
    if kind == "smile":
        return ([[-7, -1], [7, -1]], [[0, 0], [-3, 6]], [[3, 6], [0, 0]])
    if kind == "grin":       # wide open happy mouth, closed shape
        return ([[-9, -2], [9, -2]], [[0, -1], [4, 11]], [[-4, 11], [0, -1]])
    if kind == "flat":
        return ([[-5, 1], [5, 1]], [[0, 0], [-3, 1]], [[3, 1], [0, 0]])
    if kind == "frown":
        return ([[-6, 3], [6, 3]], [[0, 0], [-3, -4]], [[3, -4], [0, 0]])
    raise ValueError(kind)


def mouth(kind="smile", animated=None, p=(0, -47)):
    if animated:
        shape = anim_path([(t, mouth_shape(k)) + rest for (t, k, *rest) in animated])
    else:
        shape = path(*[list(x) for x in mouth_shape(kind)])
    return group("mouth", [shape, stroke(INK, 3.2)], p=p)


def grin_mouth(opacity=100, p=(0, -47)):
    v, i, o = mouth_shape("grin")
    return group("grin", [path(v, i, o, closed=True), fill(INK), ], p=p, o=opacity)


def open_eye(name, x, look=None, blink=None, opacity=100, size=(13, 17)):
    """A dark oval eye with a white highlight; `look` moves the eye, `blink` squashes it."""
    pos = look if look is not None else [x, EYE_Y]
    inner = group("pupil", [
        group("spark", [ellipse(4.6, 4.6), fill(WHITE)], p=(2.6, -3.6)),
        group("iris", [ellipse(size[0], size[1]), fill(INK)]),
    ], s=blink if blink is not None else (100, 100))
    return group(name, [inner], p=pos if isinstance(pos, dict) else tuple(pos), o=opacity)


def happy_eye(name, x, opacity=100):
    """A closed, smiling eye: an upward arc."""
    return group(name, [path([[-6, 2], [6, 2]], [[0, 0], [3, -7]], [[-3, -7], [0, 0]]),
                        stroke(INK, 3.4)], p=(x, EYE_Y), o=opacity)


def sleepy_eye(name, x, opacity=100):
    """A closed, resting eye: a downward arc."""
    return group(name, [path([[-6, -1], [6, -1]], [[0, 0], [3, 5]], [[-3, 5], [0, 0]]),
                        stroke(INK, 3.2)], p=(x, EYE_Y + 2), o=opacity)


def brow(name, x, angle, opacity=100):
    return group(name, [path([[-5, 0], [5, 0]]), stroke(INK, 2.6)], p=(x, EYE_Y - 15), r=angle, o=opacity)


def cheeks(opacity=55):
    return group("cheeks", [
        group("left", [ellipse(11, 6.5), fill(CHEEK)], p=(-31, -50)),
        group("right", [ellipse(11, 6.5), fill(CHEEK)], p=(31, -50)),
    ], o=opacity)


def antenna(rotation=0, tip_scale=(100, 100), tip_color=TIP, around_tip=()):
    """Stalk and glowing tip, pivoting at the top of the head."""
    return group("antenna", [
        group("tip", list(around_tip) + [
            group("glow", [ellipse(22, 22), fill(tip_color, 30)], s=tip_scale),
            group("ball", [ellipse(13, 13), fill(tip_color)]),
            group("shine", [ellipse(4, 4), fill(WHITE, 80)], p=(-2.5, -2.5)),
        ], p=(5, -28)),
        group("stalk", [path([[0, 0], [5, -24]], [[0, 0], [2, 8]], [[-2, -8], [0, 0]]),
                        stroke(BODY_SHADE, 4)]),
    ], p=(0, BODY_Y - 48), r=rotation)


def body(squash=None):
    return [
        group("belly", [ellipse(62, 46), fill(BELLY)], p=(0, BODY_Y + 20)),
        group("shade", [ellipse(98, 98), fill(BODY)], p=(0, BODY_Y - 3)),
        group("body", [ellipse(100, 100), fill(BODY_SHADE)], p=(0, BODY_Y)),
    ]


def feet(left_rotation=0, right_rotation=0):
    return [
        group("foot-left", [group("shape", [ellipse(26, 14), fill(BODY_SHADE)], p=(-6, 0))],
              p=(-20, -6), r=left_rotation),
        group("foot-right", [group("shape", [ellipse(26, 14), fill(BODY_SHADE)], p=(6, 0))],
              p=(20, -6), r=right_rotation),
    ]


def ground_shadow(scale=(100, 100)):
    return group("shadow", [ellipse(84, 12), fill(SHADOW, 12)], p=(100, 166), s=scale)


def character(face, rig_p=(100, 160), rig_s=(100, 100), rig_r=0, ant=None, foot=None):
    """The whole character, drawn from the face (top) down to the feet (bottom)."""
    items = face + (ant or [antenna()]) + body() + (foot or feet())
    return group("pelko", items, p=rig_p, s=rig_s, r=rig_r)


def layer(name, shapes, op, ind=1):
    return {"ddd": 0, "ind": ind, "ty": 4, "nm": name, "sr": 1,
            "ks": {"o": st(100), "r": st(0), "p": st([0, 0, 0]), "a": st([0, 0, 0]), "s": st([100, 100, 100])},
            "ao": 0, "shapes": shapes, "ip": 0, "op": op, "st": 0, "bm": 0}


def animation(name, fps, frames, shapes):
    # A little margin all round, so that jumps and sparkles stay inside the square.
    shapes = [group("stage", shapes, p=(100, 100), a=(100, 100), s=(88, 88))]
    return {"v": "5.7.4", "fr": fps, "ip": 0, "op": frames, "w": W, "h": H, "nm": name, "ddd": 0,
            "assets": [], "layers": [layer(name, shapes, frames)]}


def sampled(fn, n, step):
    """Linear keys sampling fn(frame) every `step` frames over a loop of n frames."""
    return an([(f, fn(f), LINEAR) for f in range(0, n + 1, step)])


def blink_keys(at, base=(100, 100)):
    """Scale keys closing the eyes around the given frames."""
    keys = [(0, list(base))]
    for f in at:
        keys += [(f - 4, list(base)), (f, [100, 12]), (f + 4, list(base))]
    return keys


def star(size, color):
    """A four-pointed sparkle."""
    s = size / 2
    k = s * 0.28
    v = [[0, -s], [k, -k], [s, 0], [k, k], [0, s], [-k, k], [-s, 0], [-k, -k]]
    return [path(v, closed=True), fill(color)]


def z_letter(size):
    s = size / 2
    return [path([[-s, -s], [s, -s], [-s, s], [s, s]]), stroke(SLEEP, 2.6)]


# ---------------------------------------------------------------- moods
def fige():
    face = [open_eye("eye-left", -EYE_X), open_eye("eye-right", EYE_X), mouth("smile"), cheeks()]
    return animation("pelko-fige", 30, 60, [character(face), ground_shadow()])


def loader():
    n = 120
    # Hops twice per loop; the eyes scan left and right; the antenna sends out rings.
    bob = an([(0, [100, 160]), (15, [100, 152], EASE_OUT), (30, [100, 160], EASE_IN),
              (60, [100, 160]), (75, [100, 152], EASE_OUT), (90, [100, 160], EASE_IN), (n, [100, 160])])
    squash = an([(0, [100, 100]), (28, [100, 100]), (32, [106, 94]), (38, [100, 100]),
                 (88, [100, 100]), (92, [106, 94]), (98, [100, 100]), (n, [100, 100])])
    shadow = an([(0, [100, 100]), (15, [86, 86], EASE_OUT), (30, [100, 100], EASE_IN),
                 (60, [100, 100]), (75, [86, 86], EASE_OUT), (90, [100, 100], EASE_IN), (n, [100, 100])])
    look = lambda x: an([(0, [x - 4, EYE_Y]), (50, [x + 4, EYE_Y]), (60, [x + 4, EYE_Y]),
                         (110, [x - 4, EYE_Y]), (n, [x - 4, EYE_Y])])
    blink = an(blink_keys([56]))
    face = [open_eye("eye-left", -EYE_X, look(-EYE_X), blink), open_eye("eye-right", EYE_X, look(EYE_X), blink),
            mouth("smile"), cheeks()]
    tip = an([(0, [80, 80]), (30, [130, 130]), (60, [80, 80]), (90, [130, 130]), (n, [80, 80])])
    rings = []
    for i, start in enumerate((0, 60)):
        scale = an([(0, [20, 20]), (start, [20, 20], "hold"), (start + 58, [260, 260]), (n, [260, 260])]) \
            if start else an([(0, [20, 20]), (58, [260, 260]), (n, [260, 260])])
        opacity = an([(0, 0), (start, 0, "hold"), (start + 2, 70), (start + 58, 0), (n, 0)]) \
            if start else an([(0, 70), (58, 0), (n, 0)])
        rings.append(group(f"ring-{i}", [ellipse(20, 20), stroke(TIP, 2.5)], s=scale, o=opacity))
    ant = [antenna(rotation=an([(0, -6), (60, 6), (n, -6)]), tip_scale=tip, around_tip=rings)]
    return animation("pelko-loader", 60, n, [character(face, rig_p=bob, rig_s=squash, ant=ant),
                                             ground_shadow(shadow)])


def trouve():
    n = 90
    # Crouches, jumps for joy, lands; the eyes turn into happy arcs and sparkles pop out.
    rig_p = an([(0, [100, 160]), (12, [100, 160]), (30, [100, 134], EASE_OUT), (44, [100, 160], EASE_IN),
                (n, [100, 160])])
    rig_s = an([(0, [100, 100]), (12, [112, 88]), (18, [94, 108]), (30, [98, 102]), (44, [100, 100]),
                (48, [110, 90]), (58, [97, 103]), (68, [100, 100]), (n, [100, 100])])
    shadow = an([(0, [100, 100]), (12, [108, 108]), (30, [70, 70], EASE_OUT), (44, [100, 100], EASE_IN),
                 (n, [100, 100])])
    open_o = an([(0, 100), (14, 100, "hold"), (15, 0), (n, 0)])
    happy_o = an([(0, 0), (14, 0, "hold"), (15, 100), (n, 100)])
    face = [open_eye("eye-left", -EYE_X, opacity=open_o), open_eye("eye-right", EYE_X, opacity=open_o),
            happy_eye("happy-left", -EYE_X, happy_o), happy_eye("happy-right", EYE_X, happy_o),
            group("smile", [mouth("smile", p=(0, 0))], p=(0, -47), o=open_o),
            group("grin", [grin_mouth(p=(0, 0))], p=(0, -47), o=happy_o),
            cheeks(an([(0, 45), (20, 80), (n, 80)]))]
    tip = an([(0, [100, 100]), (24, [100, 100]), (34, [170, 170]), (50, [120, 120]), (n, [120, 120])])
    ant = [antenna(rotation=an([(0, 0), (12, 10), (30, -12), (48, 8), (64, -3), (80, 0), (n, 0)]),
                   tip_scale=tip, tip_color=an([(0, TIP), (24, TIP), (34, GOLD), (n, GOLD)]))]
    sparkles = []
    for i, (x, y, size, start) in enumerate(((52, 44, 20, 24), (150, 36, 24, 30), (160, 86, 14, 36),
                                              (40, 92, 12, 40))):
        scale = an([(0, [0, 0]), (start, [0, 0], "hold"), (start + 10, [130, 130], EASE_OUT),
                    (start + 20, [100, 100]), (n, [100, 100])])
        rot = an([(0, 0), (start, 0, "hold"), (start + 24, 90, EASE_OUT), (n, 90)])
        sparkles.append(group(f"sparkle-{i}", star(size, GOLD), p=(x, y), s=scale, r=rot))
    return animation("pelko-trouve", 60, n, sparkles + [character(face, rig_p=rig_p, rig_s=rig_s, ant=ant),
                                                        ground_shadow(shadow)])


def content():
    n = 120
    # Sways happily from one foot to the other, eyes smiling.
    rot = an([(0, -5), (60, 5), (n, -5)])
    rig_p = an([(0, [100, 160]), (30, [100, 155]), (60, [100, 160]), (90, [100, 155]), (n, [100, 160])])
    face = [happy_eye("happy-left", -EYE_X), happy_eye("happy-right", EYE_X), mouth("smile"),
            cheeks(an([(0, 55), (30, 85), (60, 55), (90, 85), (n, 55)]))]
    ant = [antenna(rotation=an([(0, 8), (60, -8), (n, 8)]))]
    foot = feet(an([(0, 0), (30, -14), (60, 0), (n, 0)]), an([(0, 0), (60, 0), (90, 14), (n, 0)]))
    notes = []
    for i, (x, start) in enumerate(((150, 0), (48, 60))):
        rise = an([(start, [x, 80]), (start + 60, [x + (8 if i == 0 else -8), 40])])
        fade = an([(start, 0), (start + 12, 100), (start + 46, 100), (start + 60, 0)])
        heart = [path([[0, 6], [-7, -1], [0, -4], [7, -1]],
                      [[3, 3], [0, 4], [-3, -4], [0, -5]],
                      [[-3, -3], [0, -5], [3, -4], [0, 4]], closed=True), fill(CHEEK)]
        notes.append(group(f"heart-{i}", heart, p=rise, o=fade))
    return animation("pelko-content", 60, n, notes + [character(face, rig_p=rig_p, rig_r=rot, ant=ant, foot=foot),
                                                      ground_shadow()])


def repos():
    n = 120
    # Sleeps: slow breathing, drooping antenna, little z's floating away.
    breath = an([(0, [100, 100]), (60, [104, 96]), (n, [100, 100])])
    face = [sleepy_eye("sleep-left", -EYE_X), sleepy_eye("sleep-right", EYE_X),
            mouth("flat"), cheeks(40)]
    ant = [antenna(rotation=an([(0, 28), (60, 34), (n, 28)]),
                   tip_scale=an([(0, [70, 70]), (60, [90, 90]), (n, [70, 70])]),
                   tip_color=hexcolor("#E9906E"))]
    zs = []
    for i, (start, size) in enumerate(((0, 12), (40, 15), (80, 18))):
        def z_pos(phase):
            k = min(phase, 70) / 70
            return [138 + 22 * k, 84 - 54 * k]

        def z_opacity(phase):
            if phase < 10:
                return 10 * phase
            if phase < 50:
                return 100
            return max(0, 100 - 5 * (phase - 50))
        zs.append(group(f"z-{i}", z_letter(size), p=sampled(lambda f: z_pos((f - start) % n), n, 5),
                        o=sampled(lambda f: z_opacity((f - start) % n), n, 5)))
    return animation("pelko-repos", 30, n, zs + [character(face, rig_s=breath, ant=ant),
                                                 ground_shadow(an([(0, [100, 100]), (60, [104, 104]), (n, [100, 100])]))])


def bredouille():
    n = 120
    # Empty-handed: looks down to one side then the other, worried brows, a drop of sweat.
    look = lambda x: an([(0, [x - 5, EYE_Y + 4]), (40, [x - 5, EYE_Y + 4]), (60, [x + 5, EYE_Y + 4]),
                         (100, [x + 5, EYE_Y + 4]), (n, [x - 5, EYE_Y + 4])])
    blink = an(blink_keys([50]))
    face = [open_eye("eye-left", -EYE_X, look(-EYE_X), blink), open_eye("eye-right", EYE_X, look(EYE_X), blink),
            brow("brow-left", -EYE_X, -16), brow("brow-right", EYE_X, 16),
            mouth("frown", p=(0, -45)), cheeks(35)]
    ant = [antenna(rotation=an([(0, -30), (60, -22), (n, -30)]),
                   tip_scale=an([(0, [80, 80]), (n, [80, 80])]))]
    rot = an([(0, -3), (60, 3), (n, -3)])
    drop_p = an([(0, [134, 74]), (20, [134, 74]), (70, [137, 92], EASE_IN), (n, [137, 92])])
    drop_o = an([(0, 0), (20, 0), (30, 100), (62, 100), (72, 0), (n, 0)])
    drop = group("drop", [path([[0, -8], [5, 3], [0, 8], [-5, 3]],
                               [[0, 0], [0, -3], [3, 0], [0, 3]],
                               [[0, 0], [0, 3], [-3, 0], [0, -3]], closed=True), fill(DROP)],
                 p=drop_p, o=drop_o)
    return animation("pelko-bredouille", 60, n, [drop, character(face, rig_s=(102, 97), rig_r=rot, ant=ant),
                                                  ground_shadow()])


def patient():
    n = 120
    # Waiting: taps a foot, glances up at the antenna, three dots fill in one by one.
    look_y = an([(0, [0, 0]), (40, [0, 0]), (50, [0, -5]), (80, [0, -5]), (90, [0, 0]), (n, [0, 0])])
    blink = an(blink_keys([104]))
    face = [group("eyes", [open_eye("eye-left", -EYE_X, blink=blink), open_eye("eye-right", EYE_X, blink=blink)],
                  p=look_y),
            mouth("flat"), cheeks(45)]
    tap = an([(0, 0), (8, -22), (16, 0), (24, -22), (32, 0), (60, 0), (68, -22), (76, 0), (84, -22), (92, 0),
              (n, 0)])
    foot = feet(0, tap)
    rig_p = an([(0, [100, 160]), (8, [100, 158]), (16, [100, 160]), (24, [100, 158]), (32, [100, 160]),
                (60, [100, 160]), (68, [100, 158]), (76, [100, 160]), (84, [100, 158]), (92, [100, 160]),
                (n, [100, 160])])
    dots = []
    for i in range(3):
        start = 10 + i * 25
        dots.append(group(f"dot-{i}", [ellipse(9, 9), fill(INK)], p=(138 + i * 14, 52),
                          o=an([(0, 20), (start, 20), (start + 8, 100), (100, 100), (110, 20), (n, 20)]),
                          s=an([(0, [100, 100]), (start, [100, 100]), (start + 5, [135, 135]),
                                (start + 12, [100, 100]), (n, [100, 100])])))
    ant = [antenna(rotation=an([(0, 4), (60, -4), (n, 4)]))]
    return animation("pelko-patient", 60, n, dots + [character(face, rig_p=rig_p, ant=ant, foot=foot),
                                                     ground_shadow()])


MOODS = {
    "pelko-loader": loader,
    "pelko-trouve": trouve,
    "pelko-content": content,
    "pelko-repos": repos,
    "pelko-bredouille": bredouille,
    "pelko-patient": patient,
    "pelko-fige": fige,
}


def _round(x):
    if isinstance(x, float):
        return round(x, 3)
    if isinstance(x, list):
        return [_round(v) for v in x]
    if isinstance(x, dict):
        return {k: _round(v) for k, v in x.items()}
    return x


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "resources", "animations")
    os.makedirs(out, exist_ok=True)
    for name, make in MOODS.items():
        with open(os.path.join(out, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(_round(make()), f, separators=(",", ":"))
            f.write("\n")
    print(f"wrote {len(MOODS)} animations to {out}", file=sys.stderr)


if __name__ == "__main__":
    main()
