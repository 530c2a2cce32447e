"""The pictures of the help entries: small scenes put together from the other families' sprites."""
import math

SIDE = 300
FAMILY = "help"

# Each piece is (sprite, centre x, centre y, side, degrees), back to front.
BUTTON = (150, 150, 230, 0)
FIGURE = (150, 142, 160, 0)
HAND = ("tutorial/Hand", 232, 236, 110, -12)
SCENES = {
    "Serve": [("controls/BaseOrange", *BUTTON), ("controls/Serve", *FIGURE), HAND],
    "Pass": [("controls/BaseGreen", *BUTTON), ("controls/Pass", *FIGURE), HAND],
    "Spike": [("controls/BaseRed", *BUTTON), ("controls/Spike", *FIGURE), HAND],
    "Block": [("controls/BaseBlue", *BUTTON), ("controls/Block", *FIGURE), HAND],
    "RiskyShot": [("controls/BasePurple", *BUTTON), ("controls/Risky", *FIGURE), HAND],
    "Lineup": [("menu/Lineup", 150, 148, 240, 0), HAND],
    "Posts": [("menu/Club", 150, 136, 220, 0), ("posts/PostS", 66, 226, 84, -10), ("posts/PostL", 234, 226, 84, 10),
              ("posts/PostOH", 150, 244, 84, 0)],
    "Rarity": [("cards/PlayerCardRki", 82, 164, 170, -16), ("cards/PlayerCardPro", 218, 164, 170, 16),
               ("cards/PlayerCardStr", 150, 146, 210, 0), ("effects/Star", 150, 124, 120, 0)],
    "PlayerPowers": [("currency/Point", 140, 142, 220, -6), ("effects/Star", 226, 218, 120, 12)],
    "Upgrade": [("cards/Back", 88, 160, 170, -16), ("cards/Back", 140, 142, 190, -2),
                ("menu/Upgrade", 216, 170, 160, 0), ("currency/Coin", 116, 244, 76, -10)],
    "Cup": [("currency/Cup", 140, 142, 220, -6), ("menu/Career", 226, 216, 120, 0)],
    "Xp": [("currency/Xp", 136, 142, 220, -6), ("menu/Upgrade", 228, 216, 120, 0)],
    "BallBasket": [("shop/ShopItemRarePack", 208, 116, 170, 14), ("menu/BasketFull", 126, 174, 220, 0)],
    "League": [("leagues/DailyBronze", 68, 186, 124, -12), ("leagues/DailySilver", 232, 186, 124, 12),
               ("leagues/DailyGold", 150, 140, 190, 0)],
    "Packs": [("shop/ShopItemCommonPack", 80, 166, 160, -16), ("shop/ShopItemRarePack", 220, 166, 160, 16),
              ("shop/ShopItemLegendaryPack", 150, 148, 220, 0)],
    "Account": [("menu/Profile", 138, 140, 220, 0), ("menu/Lock", 224, 216, 130, 10)],
    "Challenge": [("menu/Challenge", 146, 130, 210, 0), ("ranks/2", 78, 226, 84, -10),
                  ("ranks/3", 222, 226, 84, 10), ("ranks/1", 150, 236, 104, 0)],
    "Carnival": [("menu/Calendar", 116, 126, 190, -8), ("menu/Gift", 204, 196, 160, 8),
                 ("currency/CPoint", 78, 232, 80, 0)],
}


def halo():
    """Rays that fade out before the edge."""
    middle = SIDE / 2

    def rim(degrees):
        angle = math.radians(degrees)
        return f"{middle + middle * math.cos(angle):.1f} {middle + middle * math.sin(angle):.1f}"

    rays = "".join(f"M{middle} {middle}L{rim(start)}L{rim(start + 15)}Z" for start in range(0, 360, 30))
    return (f'<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="{middle}" cy="{middle}" r="{middle}">'
            '<stop offset="0.3" stop-color="#7FF3FF" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#7FF3FF" stop-opacity="0"/></radialGradient>'
            f'<circle cx="{middle}" cy="{middle}" r="{middle}" fill="url(#halo)" opacity="0.5"/>'
            f'<path d="{rays}" fill="url(#halo)"/>')


def placed(drawing, x, y, side, degrees):
    """A whole sprite, fitted into a square. Equal ids name equal definitions, so sprites can share a file."""
    inner = drawing[drawing.index(" viewBox="):]
    return (f'<g transform="translate({x} {y}) rotate({degrees})">'
            f'<svg x="{-side / 2}" y="{-side / 2}" width="{side}" height="{side}"{inner}</g>')


def sprites(drawings):
    for name, pieces in SCENES.items():
        scene = "\n".join(placed(drawings[key], *place) for key, *place in pieces)
        yield f"{FAMILY}/{name}", (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIDE}" height="{SIDE}" '
                                   f'viewBox="0 0 {SIDE} {SIDE}">\n{halo()}\n{scene}\n</svg>\n')
