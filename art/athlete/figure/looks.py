"""The table of the players' looks, and a card portrait for each."""
import json
import random

from PIL import Image

from . import hair, studio
from .paint import RESOURCES

COUNT = 64
# Look numbers follow the player table; those not named here are Iranian.
ORIGINS = {"east": (19, 41, 59), "north": (21, 26, 40, 48, 50, 57, 60), "south": (17, 20, 22, 38, 46, 49, 58, 62, 64, 43),
           "brown": (18, 27, 37, 55), "black": (36, 39, 42, 61)}
ALL_HAIR = [*hair.HAIR, "H_01", "H_02", "H_03"]
SHORT_HAIR = ["H_04", "H_06", "H_01", "none"]
# skin tones, heads, hair, hair colours, eyes, share with a beard
PEOPLES = {
    "iran": (["Iran", "Iran2", "Iran", "Europe"], ["Head_03", "Head_Base", "Head_02", "Head_04", "Head_03"], ALL_HAIR,
             ["Black", "Black", "Brown"], ["Eye_Brown", "Eye_Dark", "Eye_Hazel", "Eye_Brown", "Eye_Green"], 0.62),
    "east": (["Asia"], ["Head_01"], ["H_01", "H_05", "H_08"], ["Black"], ["Eye_Dark"], 0),
    "north": (["Europe2", "Europe"], ["Head_02", "Head_04"], ALL_HAIR, ["Yellow", "Yellow", "Brown"], ["Eye_Blue", "Eye_Green"], 0.35),
    "south": (["Europe", "Europe2"], ["Head_Base", "Head_02", "Head_04"], ALL_HAIR, ["Brown", "Black"], ["Eye_Hazel", "Eye_Blue"], 0.5),
    "brown": (["BlackL", "Iran2"], ["Head_05", "Head_Base"], SHORT_HAIR, ["Black"], ["Eye_Brown"], 0.5),
    "black": (["BlackM", "BlackH"], ["Head_05"], SHORT_HAIR, ["Black"], ["Eye_Dark"], 0.5),
}
BEARDS = [*hair.BEARDS, "B_01", "B_01", "B_01", "B_01", "B_02", "B_02", "B_03"]
# The first seven are every user's starting team, and are cast by hand: hair, beard.
STARTERS = [("H_02", "B_01"), ("H_03", None), ("H_01", "B_03"), ("H_04", "B_01"), ("H_08", None), ("H_07", "B_02"), ("H_05", None)]
SILHOUETTE = "#22365f"


class Dealer:
    """Deals from each list as from a shuffled deck, so that team-mates seldom share a feature."""

    def __init__(self):
        self.random, self._decks = random.Random(7), {}

    def deal(self, options):
        deck = self._decks.setdefault(tuple(options), [])
        if not deck:
            deck += self.random.sample(list(options), len(options))
        return deck.pop()

    def sometimes(self, share, options):
        return self.deal(options) if self.random.random() < share else None


def _look(number, dealer):
    origin = next((name for name, numbers in ORIGINS.items() if number in numbers), "iran")
    *lists, bearded = PEOPLES[origin]
    tone, head, style, colour, eye = (dealer.deal(options) for options in lists)
    beard = dealer.sometimes(bearded, BEARDS)
    if number <= len(STARTERS):
        style, beard = STARTERS[number - 1]
    stubble = dealer.sometimes(0.6 if bearded and colour != "Yellow" else 0, ["BeardShort_01", "BeardShort_02", "BeardShort_03"])
    look = {"Id": f"Look{number:02}", "Body": "Body_Base", "BodyColor": tone,
            "BodyTattoo": dealer.sometimes(0.2, ["Tattoo_01", "Tattoo_02", "Tattoo_03"]),
            "Head": head, "HeadColor": f"HeadColor_{tone}", "HeadMakeup": dealer.sometimes(0.1, ["Makeup_01", "Makeup_02"]),
            "Beard": beard or "none", "BeardColor": colour, "BeardShort": "BeardShort_01" if beard and stubble else stubble,
            "Hair": style, "HairColor": colour, "HairShort": "HairShort_02" if style == "none" else "HairShort_01",
            "Eye": eye, "Eyebrow": dealer.deal(hair.EYEBROWS), "EyebrowColor": f"Eyebrow_{colour}"}
    return {key: value for key, value in look.items() if value}


def all_looks():
    dealer, looks = Dealer(), {}
    while len(looks) < COUNT:
        look = _look(len(looks) + 1, dealer)
        looks.setdefault(tuple(look[key] for key in ("Hair", "HairColor", "Beard", "BodyColor")), look)
    return list(looks.values())


def write_table():
    rows = ",\n".join(f"    {json.dumps(look)}" for look in all_looks())
    (RESOURCES / "data" / "AppearanceData.json").write_text(f'{{\n  "AppearanceCollection": [\n{rows}\n  ]\n}}\n')


def render_portraits():
    looks = all_looks()
    for look in looks:
        studio.save(studio.portrait(look), f"portraits/{look['Id']}")
    shape = studio.portrait(looks[0] | {"Hair": "H_03", "Beard": "none"})
    silhouette = Image.new("RGBA", shape.size, SILHOUETTE)
    silhouette.putalpha(shape.getchannel("A"))
    studio.save(silhouette, "portraits/Default")
