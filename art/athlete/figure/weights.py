"""How much each bone pulls on a point of the body. Limbs are the left ones; `Mesh.mirrored` makes the right."""
import numpy as np

from rig import BONES

from .mesh import mix, ramp, unit

SHOULDER, ELBOW, WRIST = (np.array(BONES[name].head) for name in ("LeftArm", "LeftForeArm", "LeftHand"))
HIP, KNEE, ANKLE = (np.array(BONES[name].head) for name in ("LeftUpLeg", "LeftLeg", "LeftFoot"))
ALONG_ARM = unit((WRIST - SHOULDER) * (1, 0, 1))


def reach(point):
    """Metres down the arm from the shoulder joint."""
    return (point - SHOULDER) @ ALONG_ARM


def _layered(first, *layers):
    """Each (bone, share) layer takes its share from all before it."""
    weights = {first: 1.0}
    for bone, share in layers:
        weights = {name: weight * (1 - share) for name, weight in weights.items()}
        weights[bone] = weights.get(bone, 0) + share
    return dict(sorted(((b, w) for b, w in weights.items() if w > 0.01), key=lambda pair: -pair[1])[:4])


def trunk(point):
    x, y, z = point
    side = "Left" if x > 0 else "Right"
    # The seat stays with the pelvis lower down than the lap does, so that a squat keeps its volume.
    thighs = ramp(z, mix(0.99, 0.97, ramp(y, -0.05, 0.08)), mix(0.8, 0.74, ramp(y, -0.05, 0.08)))
    left = thighs * ramp(x, -0.03, 0.03)
    return _layered("Hips", ("Spine", ramp(z, 0.96, 1.12)), ("Chest", ramp(z, 1.1, 1.3)),
                    (side + "Shoulder", 0.85 * ramp(abs(x), 0.05, 0.18) * ramp(z, 1.2, 1.4)),
                    (side + "Arm", 0.25 * ramp(abs(x), 0.13, 0.18) * ramp(z, 1.2, 1.34)),
                    ("RightUpLeg", (thighs - left) / max(1 - left, 1e-6)), ("LeftUpLeg", left))


def neck(point):
    return _layered("Chest", ("Neck", ramp(point[2], 1.42, 1.48)), ("Head", ramp(point[2], 1.47, 1.53)))


def deltoid(_point):
    return {"LeftShoulder": 0.4, "LeftArm": 0.6}


def arm(point):
    at = reach(point)
    return _layered("LeftShoulder", ("LeftArm", ramp(at, -0.12, 0.12)),
                    ("LeftForeArm", ramp(at - reach(ELBOW), -0.05, 0.05)),
                    ("LeftHand", ramp(at - reach(WRIST), -0.035, 0.025)), ("LeftFingers", ramp(at - reach(WRIST), 0.07, 0.125)))


def thumb(point):
    return _layered("LeftHand", ("LeftThumb", ramp(-point[1], 0.02, 0.055)))


def leg(point):
    if point[2] > 0.7:
        return trunk(point + (0.03, 0, 0))
    return _layered("LeftUpLeg", ("LeftLeg", ramp(point[2] - KNEE[2], 0.065, -0.065)), ("LeftFoot", ramp(point[2], 0.15, 0.07)))


def foot(point):
    return _layered("LeftFoot", ("LeftToes", ramp(point[1], -0.09, -0.15)))
