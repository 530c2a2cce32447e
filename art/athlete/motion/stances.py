"""Arms and stances that several families of clips share."""

from .pose import Arm, Foot, Pose

ON_HIP = Arm((0.2, 1.02, 0), elbow=(1, 0, -0.45), palm=(-0.6, -1, 0), flex=-30, curl=0.3, on="Hips")
ON_KNEE = Arm((0.125, 0.62, 0.1), elbow=(1, 0.2, -0.6), palm=(-0.2, -0.6, -1), flex=-20, curl=0.3, on="UpLeg")
BEHIND_BACK = Arm((0.07, 0.97, -0.16), elbow=(1, 0, -0.5), palm=(0, 0.3, -1), curl=0.45, on="Hips")
BEHIND_HEAD = Arm((0.11, 1.6, -0.09), elbow=(1, 0.1, 0.35), palm=(-0.3, -0.3, 1), flex=20, on="Head")
POISED = Arm((0.26, 1.07, 0.31), elbow=(0.5, -0.6, -1), palm=(-1, 0.1, 0))
OFFERED = Arm((0.25, 1.22, 0.44), elbow=(0.3, -1, -0.5), palm=(-1, 0.7, 0), curl=0.15)
AT_NET = Arm((0.27, 1.46, 0.24), elbow=(0.4, -1, 0.2), palm=(-0.2, 0, 1), flex=-12, curl=0.05)
OVERHEAD = Arm((0.2, 2.1, 0.14), elbow=(1, 0, 0.1), palm=(0, 0, 1), curl=0.03)
VICTORY = Arm((0.5, 1.9, 0.08), elbow=(1, -0.5, -0.1), palm=(-0.5, 0, 1), curl=1)
SWUNG_BACK = Arm((0.3, 0.98, -0.45), elbow=(0.3, 0.6, -1), palm=(-0.5, 0.5, -0.5), curl=0.1)
SWUNG_THROUGH = Arm((0.24, 1.32, 0.5), elbow=(0.4, -1, 0), palm=(-1, 0, 0), curl=0.1)
FIST_AT_CHEST = Arm((0.22, 1.24, 0.25), elbow=(0.3, -1, -0.4), palm=(-0.6, 0.3, -1), curl=1)
CLAP_OPEN = Arm((0.19, 1.22, 0.29), elbow=(0.7, -1, -0.3), palm=(-1, 0, 0), flex=-15, curl=0.05)
CLAP_SHUT = CLAP_OPEN.but(wrist=(0.035, 1.24, 0.3), flex=-42)

STAND = Pose(spine=(1, 0, 0))

# Every action starts from this stance and returns to it.
READY = Pose(hips=(0, -0.075, -0.04), pelvis=(12, 0, 0), spine=(6, 0, 0), head=(-3, 0, 0)).but(
    arms=POISED, feet=Foot(0.21, splay=14)
)

CROUCH = Pose(hips=(0, -0.22, -0.12), pelvis=(32, 0, 0), spine=(8, 0, 0), head=(-2, 0, 0)).but(
    arms=OFFERED, feet=Foot(0.31, splay=18)
)

NET_READY = READY.but(hips=(0, -0.08, -0.03), pelvis=(8, 0, 0), spine=(0, 0, 0), head=(-8, 0, 0), arms=AT_NET)

HANDS_ON_KNEES = CROUCH.but(hips=(0, -0.15, -0.17), pelvis=(42, 0, 0), spine=(10, 0, 0), head=(4, 0, 0), arms=ON_KNEE)
