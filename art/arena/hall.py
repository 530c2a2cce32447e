"""The eight-sided hall around the court: boards, stands, an arcade of tiled arches, and the roof."""
import itertools
import math

import court
import numpy as np
from shapes import UP, Model, Surface, mix, rgba, unit, upright, vec
from signs import BANNERS, SPONSORS

CORNER, BOARD_HEIGHT = 2.6, 0.85
ROWS, ROW_DEPTH, ROW_RISE, SEAT_PITCH, AISLE = 8, 0.9, 0.52, 0.75, 0.8
FRONT, FRONT_HEIGHT = 0.9, 0.8
BACK, BACK_HEIGHT = FRONT + ROWS * ROW_DEPTH, FRONT_HEIGHT + (ROWS - 1) * ROW_RISE
RIBBON, ARCADE, ROOF = BACK_HEIGHT + 1.25, BACK_HEIGHT + 2.15, BACK_HEIGHT + 7.2
MIDDLE = vec(0, 0, court.FLOOR_MIDDLE_Z)
WHITE = rgba("#FFFFFF")


def sides(out):
    """The (left, right) ends of the eight sides as seen from the court, `out` metres behind the boards."""
    x, z, cut = court.FLOOR_X + out, court.FLOOR_Z + out, CORNER + out * (2 - math.sqrt(2))
    half = [vec(cut - x, 0, z), vec(x - cut, 0, z), vec(x, 0, z - cut), vec(x, 0, cut - z)]
    corners = [MIDDLE + sign * corner for sign in (1, -1) for corner in half]
    return list(zip(corners, corners[1:] + corners[:1]))


def _inwards(left, right):
    return unit(np.cross(UP, right - left))


def _panels(left, right, width):
    count = max(1, round(np.linalg.norm(right - left) / width))
    return [(mix(left, right, at / count), mix(left, right, (at + 1) / count)) for at in range(count)]


def _band(surface, near, far, near_colour, far_colour):
    """A strip all round the hall between two (distance behind the boards, height) edges."""
    for (a, b), (d, c) in zip(sides(near[0]), sides(far[0])):
        corners = [a + UP * near[1], b + UP * near[1], c + UP * far[1], d + UP * far[1]]
        surface.face(corners, [near_colour, near_colour, far_colour, far_colour])


def _boards(shell, signs, sheen, regions):
    sponsors = (f"board{index}" for index in itertools.cycle(range(len(SPONSORS))))
    panels = [panel for side in sides(0) for panel in _panels(*side, 3.8)]
    for at, (left, right) in enumerate(panels):
        region = regions["house" if at % 5 == 2 else next(sponsors)]
        signs.picture(upright(left, right, 0, BOARD_HEIGHT), region)
        foot, reach = UP * 0.005, _inwards(left, right) * 1.5
        mirrored = [left + foot, right + foot, right + foot + reach, left + foot + reach]
        sheen.picture(mirrored, region, [WHITE * (1, 1, 1, alpha) for alpha in (0.26, 0.26, 0, 0)])
    _band(shell, (0, BOARD_HEIGHT), (0.15, BOARD_HEIGHT), rgba("#27407F"), rgba("#27407F"))
    _band(shell, (0.15, BOARD_HEIGHT), (FRONT, FRONT_HEIGHT), rgba("#0E1C4E"), rgba("#16307A"))


def _row_light(row):
    return 1 - 0.55 * row / ROWS


def _terraces(shell):
    for row in range(ROWS):
        out, height, light = FRONT + row * ROW_DEPTH, FRONT_HEIGHT + row * ROW_RISE, _row_light(row)
        back = out + ROW_DEPTH
        top = RIBBON if row == ROWS - 1 else height + ROW_RISE
        _band(shell, (out, height), (back, height), rgba("#27449A", light), rgba("#101F55", light))
        _band(shell, (back, height), (back, top), rgba("#0C1846", light), rgba("#182E74", light))


def _blocks(side, out):
    """The stretches of seats along one side of a row, and the middles of the aisles between them."""
    left, right = sides(out)[side]
    along, middle = unit(right - left), (left + right) / 2
    aisles = [middle + along * offset for offset in ((-4.2, 4.2), (), (0,), ())[side % 4]]
    edges = [left, *aisles, right]
    return [(a + along * AISLE / 2, b - along * AISLE / 2) for a, b in zip(edges, edges[1:])], aisles


def _stands(model, shell):
    """An empty node for each stand and row. A row's x scale is its number of seats."""
    stands = model.node("Stands")
    for side, ends in enumerate(sides(0)):
        stand = model.node(f"Stand{side}", stands, scale=(SEAT_PITCH,) * 3)
        inwards, along = _inwards(*ends), unit(ends[1] - ends[0])
        heading = math.degrees(math.atan2(-inwards[0], -inwards[2]))
        for row in range(ROWS):
            floor = UP * (FRONT_HEIGHT + row * ROW_RISE)
            blocks, aisles = _blocks(side, FRONT + (row + 0.88) * ROW_DEPTH)
            for left, right in blocks:
                seats = round(np.linalg.norm(right - left) / SEAT_PITCH + 0.05, 2)
                model.node(f"Row{row}", stand, ((left + right) / 2 + floor) / SEAT_PITCH, heading, (seats, 1, 1))
            for aisle in aisles:
                for step, height in ((0.78, 0), (0.33, ROW_RISE / 2)):
                    edge = aisle + floor + inwards * step
                    corners = upright(edge - along * 0.35, edge + along * 0.35, height, height + 0.06)
                    shell.face(corners, rgba("#3FA6D8", _row_light(row)))


def _banner(signs, region, top, along):
    left, top_v, right, bottom = region
    outline = [(-1, 0), (-1, 0.83), (0, 1), (1, 0.83), (1, 0)]
    corners = [top + along * 0.7 * u - UP * 2.8 * v for u, v in outline]
    signs.face(corners, WHITE * (0.85, 0.85, 0.9, 1), [(mix(left, right, (u + 1) / 2), mix(top_v, bottom, v)) for u, v in outline])


def _arcade(signs, regions):
    banners = itertools.cycle(range(len(BANNERS)))
    for side, (left, right) in enumerate(sides(BACK)):
        along, inwards = unit(right - left), _inwards(left, right)
        for panel in _panels(left, right, 7):
            signs.picture(upright(*panel, RIBBON, ARCADE), regions["ribbon"])
        for at, panel in enumerate(_panels(left, right, 3.4)):
            signs.picture(upright(*panel, ARCADE, ROOF), regions["arch"])
            if at:
                _banner(signs, regions[f"banner{next(banners)}"], panel[0] + inwards * 0.4 + UP * (ROOF - 1.5), along)
        if side % 4 == 2:
            middle = (left + right) / 2 + inwards * 0.8
            signs.picture(upright(middle - along * 3.6, middle + along * 3.6, ARCADE + 0.1, ARCADE + 3.9), regions["screen"])


def _roof(shell, signs, halos, regions):
    _band(shell, (BACK, ROOF), (0, ROOF + 2.2), rgba("#13296B"), rgba("#0A1438"))
    shell.face([left + UP * (ROOF + 2.2) for left, _ in sides(0)], rgba("#0A1438"))
    out, height = 3.5, ROOF - 0.5
    for (left, right), (wall, _) in zip(sides(out), sides(BACK)):
        along, inwards = unit(right - left), _inwards(left, right)
        shell.tube(wall + UP * ROOF, MIDDLE + UP * (ROOF + 2), 0.12, "#24418F", 4)
        for y in (height, height + 0.7):
            shell.tube(left + UP * y, right + UP * y, 0.06, "#3556AD", 4)
        for at, (a, b) in enumerate(_panels(left, right, 0.9)):
            shell.tube(a + UP * (height + 0.7 * (at % 2)), b + UP * (height + 0.7 * (1 - at % 2)), 0.035, "#3556AD", 3)
        for a, b in _panels(left, right, 5.5):
            lamp, tilted = (a + b) / 2 + UP * (height - 0.2) + inwards * 0.3, unit(UP + inwards * 0.5)
            square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
            signs.picture([lamp + along * 0.8 * u + tilted * 0.4 * v for u, v in square], regions["lamps"])
            halos.picture([lamp + inwards * 0.1 + along * 2.4 * u + tilted * 1.6 * v for u, v in square], regions["halo"])


def hall_model(sheet, regions):
    model = Model()
    shell, props, signs = Surface("Shell"), Surface("Props"), Surface("Signs", sheet)
    sheen, halos = Surface("Sheen", sheet, "BLEND", two_sided=True), Surface("Halos", sheet, "ADD")
    _boards(shell, signs, sheen, regions)
    _terraces(shell)
    _stands(model, shell)
    _arcade(signs, regions)
    _roof(shell, signs, halos, regions)
    court.furnish(props, signs, regions)
    court.paint_floor(sheen, regions)
    for surface in (shell, props, signs, sheen, halos):
        model.add(surface)
    floor = model.node("Court")
    for surface in (court.floor_surface(), court.markings_surface()):
        model.add(surface, parent=floor)
    model.node("RefereeSpot", position=court.REFEREE_SPOT, heading=180)
    for number, point in enumerate(court.MASCOT_WALK, 1):
        model.node(f"Point{number}", position=point)
    return model
