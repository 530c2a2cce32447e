"""Makes the clips of athletes, the serve ball, the referee and the mascot, their states and the techniques.

Run with: blender -b --python-exit-code 1 -P art/athlete/make_clips.py
"""

import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from motion import attacks, gltf, idles, locomotion, reactions, receives, serves, sets, sideline
from motion.state import State

RESOURCES = HERE.parents[1] / "resources"
MODELS = RESOURCES / "models" / "athlete"


def write_lines(path: Path, opening: str, lines: list[str], closing: str):
    """JSON with one entry a line, so that a changed clip is a one-line difference."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(opening + "\n  " + ",\n  ".join(lines) + "\n" + closing + "\n")


def write_states(model: str, clips: str, states: list[State]):
    opening = f'{{"clips": ["{clips}"], "default": "{states[0].name}", "states": {{'
    lines = [f'"{state.name}": {json.dumps(state.description())}' for state in states]
    write_lines(MODELS / f"{model}.states.json", opening, lines, "}}")


def main():
    athlete = [
        state for family in (idles, locomotion, serves, receives, sets, attacks, reactions) for state in family.states()
    ]
    rig = gltf.ExportedRig()
    for model, clips, states in (
        ("Body_Base", "AthleteClips", athlete),
        ("Referee", "RefereeClips", sideline.referee_states()),
        ("Mascot", "MascotClips", sideline.mascot_states()),
    ):
        write_states(model, clips, states)
        rig.write_clips(states, MODELS / f"{clips}.glb")

    with_ball = [state for state in athlete if state.ball]
    write_states("ServeBall", "ServeBall", [State(state.name, state.motion) for state in with_ball])
    gltf.write_ball_clips(with_ball, MODELS / "ServeBall.glb")

    techniques = [json.dumps(state.technique_description()) for state in athlete if state.technique]
    write_lines(RESOURCES / "tuning" / "techniques.json", '{"techniques": [', techniques, "]}")


main()
