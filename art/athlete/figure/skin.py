"""Textures of faces, eyes, hair and bare skin."""
import numpy as np

from . import body, hair, head
from .mesh import bump, mix, ramp
from .paint import Canvas, between, rgb, spot, wave

TONES = {"Asia": "#e6b88c", "Europe2": "#ecb898", "Iran": "#d9a078", "Iran2": "#c48a60", "Europe": "#e2a884",
         "BlackL": "#ab7450", "BlackM": "#8a583a", "BlackH": "#68422e"}
DEFAULT_TONE = "Iran"
# shadow, light
HAIR_COLOURS = {"Black": ("#0c0a0c", "#352d30"), "Brown": ("#2e1a10", "#74482a"), "Yellow": ("#8a5f26", "#e6bd68"),
                "Grey": ("#55555a", "#b9b9be")}
IRISES = {"Eye_Brown": "#7a4420", "Eye_Dark": "#452a1a", "Eye_Hazel": "#96722c", "Eye_Green": "#4f8a55", "Eye_Blue": "#4585c0"}
SHADOW = (0.72, 0.58, 0.55)
BLUSH = (1.0, 0.82, 0.8)
STUBBLE = "#1f1a1c"
INK = "#1c2a36"


class FaceCanvas(Canvas):
    """A canvas that knows where on the head each pixel lies."""

    def __init__(self, size, colour, clear=False):
        super().__init__(size, colour, clear)
        self.turn = np.abs(np.interp(self.u, *head.TURN_TO_U[::-1]))
        self.level = np.interp(self.v, *head.LEVEL_TO_V[::-1])
        self.x = np.where(self.turn < 90, head.skin_point(self.turn, self.level)[..., 0], 1)
        self.on_ear = ramp(wave(self.u, 1), 0.13, 0.1) * ramp(self.v, 0.82, 0.85)

    def spot(self, centre, radii, soft=1.0):
        return spot(self.x, self.level, centre, radii, soft)


def _paint_mouth(face):
    t = np.clip(face.x / 0.026, 0, 1.3)
    line = head.MOUTH_LEVEL - 0.001 + 0.005 * t ** 2.3
    above, fullness = face.level - line, np.clip(1 - t * t, 0, 1)
    upper = between(above, 0, (0.0044 - 0.0012 * bump(t, 0, 0.14)) * fullness, 0.0008)
    lower = between(above, -0.0066 * fullness ** 0.8, 0, 0.001)
    face.shade((0.84, 0.64, 0.66), upper * ramp(t, 1, 0.8))
    face.shade((0.95, 0.76, 0.77), lower * ramp(t, 0.95, 0.7))
    face.shade((1.08, 1.1, 1.12), face.spot((0, 0.0422), (0.009, 0.0014)))
    face.shade((0.42, 0.27, 0.27), bump(above, 0, 0.001) * ramp(t, 1.1, 0.95))
    face.shade(SHADOW, 0.5 * face.spot((0.0275, 0.0515), (0.003, 0.003)) + 0.4 * face.spot((0, 0.034), (0.014, 0.0035)))


def _paint_face(tone):
    face = FaceCanvas(256, tone)
    face.shade(BLUSH, 0.42 * face.spot((0.045, 0.086), (0.024, 0.017)) + 0.5 * face.spot((0, 0.079), (0.013, 0.011)))
    face.shade(SHADOW, 0.42 * face.spot((0.031, 0.122), (0.022, 0.011)) + 0.2 * face.spot((0.015, 0.112), (0.007, 0.018)))
    crease = face.level - (0.1292 - 22 * (face.x - head.EYE_X) ** 2)
    face.shade(SHADOW, 0.45 * bump(crease, 0, 0.0011) * between(face.x, 0.02, 0.05, 0.005))
    face.shade(SHADOW, 0.4 * face.spot((head.EYE_X + 0.002, 0.115), (0.018, 0.006), 0.35))
    face.shade(SHADOW, 0.5 * face.spot((0, 0.0675), (0.015, 0.004)) + 0.4 * face.spot((0.0175, 0.075), (0.003, 0.007)))
    face.shade((0.45, 0.3, 0.3), 0.8 * face.spot((0.009, 0.0705), (0.0042, 0.0018), 0.6))
    face.shade(SHADOW, 0.2 * face.spot((0.062, 0.062), (0.013, 0.017)) + 0.6 * ramp(face.level, 0.003, -0.002))
    face.shade((1.06, 1.07, 1.08), face.spot((0, 0.098), (0.004, 0.022)) + 0.6 * face.spot((0, 0.162), (0.04, 0.016)))
    face.shade(BLUSH, 0.45 * face.on_ear)
    face.shade(SHADOW, face.on_ear * ramp(face.v, 0.955, 0.9))
    _paint_mouth(face)
    return face


def _paint_eye(iris):
    eye = Canvas(128, "#f6f2ee")
    x, y = (eye.u - 0.5) * head.EYE_TEXTURE_SPAN, (eye.v - 0.5) * head.EYE_TEXTURE_SPAN
    eye.fill(rgb(iris) * 0.35, spot(x, y, (0, 0), (0.0078, 0.0078), 0.06))
    eye.fill(iris, spot(x, y, (0, 0), (0.0066, 0.0066)) * ramp(y, 0.007, -0.004))
    eye.fill("#0c0808", spot(x, y, (0, 0), (0.0036, 0.0036)))
    eye.shade((0.62, 0.58, 0.6), ramp(y + 18 * x * x, 0.001, 0.008))
    eye.fill("#ffffff", spot(x, y, (-0.0027, 0.0022), (0.0015, 0.0015), 0.25))
    eye.fill("#1c1210", ramp(eye.v, 0.8, 0.82))
    return eye


def _paint_strands(dark, light, seed):
    """Across a lock (u) the ridge is lightest; along it (v) the roots are darkest."""
    strands = Canvas(64, dark)
    streaks = np.interp(strands.u, np.linspace(0, 1, 26), np.random.default_rng(seed).uniform(0.55, 1, 26))
    strands.fill(light, streaks * mix(0.3, 1, bump(strands.u, 0.5, 0.22)) * mix(0.3, 1, ramp(strands.v, 0.05, 0.7)))
    return strands


def _scalp_mask(face):
    return ramp(face.level - np.interp(face.turn, *hair.HAIRLINE.T), -0.005, 0.004) * (1 - face.on_ear)


def _jaw_mask(face):
    edge = np.interp(face.turn, [0, 12, 24, 45, 60, 70], [0.066, 0.066, 0.062, 0.066, 0.08, 0.115])
    lips = face.spot((0, head.MOUTH_LEVEL - 0.001), (0.025, 0.0085), 0.3)
    return ramp(face.level - edge, 0.005, -0.008) * ramp(face.turn, 92, 78) * (1 - lips)


def _brow_mask(key):
    x, height, half = hair.brow_line(key, np.linspace(0, 1, 16))
    return lambda face: (bump(face.level, np.interp(face.x, x, height), np.interp(face.x, x, half) + 0.001)
                         * between(face.x, x[0], x[-1], 0.003))


def _face_overlays():
    """key -> colour, opacity, mask"""
    freckles = np.random.default_rng(3).uniform((0.004, 0.086), (0.055, 0.103), (16, 2))
    overlays = {
        "HairShort_01": (STUBBLE, 0.38, _scalp_mask),
        "HairShort_02": (STUBBLE, 0.7, _scalp_mask),
        "BeardShort_01": (STUBBLE, 0.2, _jaw_mask),
        "BeardShort_02": (STUBBLE, 0.45, _jaw_mask),
        "BeardShort_03": (STUBBLE, 0.5, lambda face: _jaw_mask(face) * mix(0.55, 1, ramp(face.turn, 36, 16))),
        "Makeup_01": ("#8a4a28", 0.4, lambda face: sum(face.spot(at, (0.0012, 0.0012)) for at in freckles)),
        "Makeup_02": ("#f4efe6", 0.95, lambda face: between(face.level, 0.092, 0.099, 0.001) * ramp(face.x, 0.018, 0.016)),
    }
    return overlays | {key: ("#3a2418", 0.4, _brow_mask(key)) for key in hair.EYEBROWS}


def paint_heads():
    for name, tone in TONES.items():
        _paint_face(tone).save(f"HeadColor_{name}", "face")
    for key, iris in IRISES.items():
        _paint_eye(iris).save(key, "face")
    for key, (colour, opacity, mask) in _face_overlays().items():
        overlay = FaceCanvas(256, colour, clear=True)
        overlay.fill(colour, opacity * mask(overlay))
        overlay.save(key, "face")
    for name, (dark, light) in HAIR_COLOURS.items():
        Canvas(8, mix(rgb(dark), rgb(light), 0.15)).save(f"Eyebrow_{name}", "hair")
        for seed, key in enumerate([*hair.HAIR, *hair.BEARDS]):
            _paint_strands(dark, light, seed).save(f"{key}_{name}", "hair")


class BodyCanvas(Canvas):
    """`around` is 0 at the back of a limb and 0.5 at its front; `reach` and `height` place a pixel on arm and leg."""

    def __init__(self, size, colour, clear=False):
        super().__init__(size, colour, clear)
        self.around = wave(self.u, 1)
        self.reach = np.interp(self.v, *body.ARM_TO_V[::-1])
        self.height = np.interp(self.v, *body.LEG_TO_V[::-1])


def _paint_body(tone):
    skin = BodyCanvas(128, tone)
    skin.shade(SHADOW, 0.55 * ramp(skin.v, 0.05, 0.1) * (skin.v < 0.145) * ramp(skin.around, 0.2, 0.7))
    skin.shade(SHADOW, 0.5 * ramp(skin.height, 0.58, 0.64) * (skin.v < 0.48) + 0.45 * ramp(skin.reach, 0.195, 0.15) * (skin.v >= 0.48))
    skin.shade(BLUSH, 0.45 * spot(skin.around, skin.height, (0.5, 0.49), (0.12, 0.035), 1) + 0.3 * ramp(skin.reach, 0.58, 0.65))
    skin.shade(SHADOW, 0.25 * spot(skin.around, skin.height, (0.5, 0.45), (0.12, 0.012), 1))
    skin.shade(SHADOW, 0.3 * spot(skin.around, skin.reach, (0.5, 0.275), (0.15, 0.016), 1))
    return skin


def _tattoos(skin):
    left = skin.u < 0.5
    zigzag = skin.reach - 0.02 * wave(skin.around, 1 / 8)
    lattice = wave(skin.around, 1 / 6) + wave(skin.reach, 0.05)
    return {"Tattoo_01": left * (between(skin.reach, 0.37, 0.395) + between(skin.reach, 0.405, 0.413)),
            "Tattoo_02": ~left * (between(zigzag, 0.185, 0.2) + between(zigzag, 0.21, 0.218)),
            "Tattoo_03": left * between(skin.reach, 0.2, 0.5) * (between(lattice, 0.8, 1.2, 0.08) + ramp(lattice, 0.35, 0.25))}


def paint_bodies():
    for name, tone in TONES.items():
        _paint_body(tone).save(name, "skin")
    for key, mask in _tattoos(BodyCanvas(256, INK)).items():
        tattoo = Canvas(256, INK, clear=True)
        tattoo.fill(INK, 0.75 * mask)
        tattoo.save(key, "skin")
