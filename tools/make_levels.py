#!/usr/bin/env python3
"""Writes the level scenes Level1.json ... Level21.json and the row of level cards of the level
selection (prefabs/LevelCards.json) from the level table game/state/Levels.json, which the game
and the tests read too.

The levels share one farm: a yard with the vehicles and the implement, a road through a gate and
two way-point arches, and at its end the level's task: a wheat field to work, a silo that loads
the trolley, or a market that buys its load. Each level's task, implement and caption come from
the level table; its scenery and light from the level's number. Run it after changing either
and commit what it writes:
  python3 tools/make_levels.py [--out DIR]    (DIR defaults to scenes/)
"""
import argparse
import json
import math
import os
import random
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "scenes")


def dumps(v, indent=0, step=1):
    """JSON with short arrays (vectors, colours, key frames) kept on one line."""
    pad, inner = " " * indent, " " * (indent + step)
    flat = lambda x: not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
    if isinstance(v, dict) and v:
        return "{\n" + ",\n".join(f"{inner}{json.dumps(k)}: {dumps(x, indent + step, step)}" for k, x in v.items()) + "\n" + pad + "}"
    if isinstance(v, list) and v and not (all(flat(x) for x in v) and len(json.dumps(v)) < 100):
        return "[\n" + ",\n".join(inner + dumps(x, indent + step, step) for x in v) + "\n" + pad + "]"
    return json.dumps(v, separators=(", ", ": "))



def rect(amin, amax, pivot, pos, size):
    return {"type": "UiRect", "anchorMin": amin, "anchorMax": amax, "pivot": pivot, "position": pos, "size": size}

def image(color, radius=0, texture=None, raycast=None):
    c = {"type": "UiImage", "color": color, "cornerRadius": radius}
    if texture: c["texture"] = texture
    if raycast is not None: c["raycastTarget"] = raycast
    return c

def text(t, size=20, color="#ffffff", align="center", bold=True, outline=0):
    c = {"type": "UiText", "text": t, "fontSize": size, "color": color, "alignment": align, "bold": bold}
    if outline: c["outlineWidth"] = outline
    return c

def fill(): return rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])

def label(name, t, size=20, **kw):
    return {"name": name, "components": [fill(), text(t, size, **kw)]}

def icon(name, tex, size=30, color="#2b3440"):
    return {"name": name, "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [size, size]), image(color, 0, tex)]}

def button(name, r, color, click=None, down=None, up=None, shortcut=None, children=(), radius=14, active=True, cancel=False,
           pad=None, hud=False):
    """`pad`: the gamepad button that presses it; `hud`: a control of play, which the d-pad's focus passes by."""
    b = {"type": "Button"}
    if click: b["onClick"] = click
    if down: b["onPointerDown"] = down
    if up: b["onPointerUp"] = up
    if shortcut: b["shortcut"] = shortcut
    if cancel: b["cancel"] = True
    if pad: b["pad"] = pad
    if hud: b["focusable"] = False
    o = {"name": name, "components": [r, image(color, radius), b], "children": list(children)}
    if not active: o["active"] = False
    return o

def machine(name, color, call, caption):
    return button(name, rect([1, 0.5], [1, 0.5], [1, 0.5], [-72, -10], [86, 86]), color, click=[call], shortcut="m", radius=43,
                  active=False, pad="x", hud=True, children=[
                      {"name": "Icon", "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -8], [38, 38]), image("#ffffff", 0, "icon_gear")]},
                      {"name": "Label", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -8], [80, 18]), text(caption, 13)]}])

def dialog_panel(name, title, body, buttons, width=380, active=True):
    p = {"name": name, "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [width, 210]), image("#f4efe3", 22)],
         "children": [
            {"name": "Title", "components": [rect([0, 0], [1, 0], [0.5, 0], [0, 18], [-30, 40]), text(title, 28, "#2b3440")]},
            {"name": "Body", "components": [rect([0, 0], [1, 0], [0.5, 0], [0, 64], [-40, 60]), text(body, 18, "#4a5563", bold=False)]},
         ] + buttons}
    if not active: p["active"] = False
    return p

def dialog(name, title, body, buttons, active=False, width=380):
    return {"name": name, "active": active, "components": [fill(), image("#0b121a99", 0)],
            "children": [dialog_panel("Panel", title, body, buttons, width)]}

def dialog_button(name, t, call, shortcut, x, color, cancel=False, pad=None):
    """A dialog's button; its cancel (No, Close, Back) also answers Escape."""
    return button(name, rect([0.5, 1], [0.5, 1], [0.5, 1], [x, -20], [150, 48]), color, click=[call], shortcut=shortcut,
                  children=[label("Label", t, 20)], cancel=cancel, pad=pad)


def part(name, mesh, pos, scale, material, castShadows=True, **extra):
    renderer = {"type": "MeshRenderer", "material": material} | ({} if castShadows else {"castShadows": False})
    o = {"name": name, "position": pos, "scale": scale, "components": [{"type": "MeshFilter", "mesh": mesh}, renderer]}
    o.update(extra)
    return o


def bob(height):
    return {"type": "Animation", "playAutomatically": "bob", "clips": {"bob": {"length": 2, "wrap": "loop", "tracks": [
        {"position": [[0, [0, height, 0]], [1, [0, height + 0.5, 0]], [2, [0, height, 0]]]}]}}}


def arrow(name, height, scale, color):
    return {"name": name, "components": [bob(height)], "children": [{"name": "Arrow", "rotation": [90, 0, 0], "scale": scale,
            "components": [{"type": "MeshFilter", "mesh": "arrow"}, {"type": "MeshRenderer", "material": {"color": color, "unlit": True}}]}]}


# How wide an arch's way-point reaches across the way: well past its posts, so that a vehicle that
# cuts the corner of a bend past the arch has passed it too, and the pointer does not send it back.
ARCH_LINE = 40


# Where an arch's posts stand either side of its middle: as wide apart as the gate's, so that the
# sprayer's boom and the combine's header plainly fit between them. The posts stand on the ground
# with the bar across their tops. (An arch goes as the vehicle reaches its line, before anything
# it tows comes level with the posts, so they need no colliders.)
ARCH_POST_X = 4.15


def arch(name, x, z, heading=0):
    post = lambda side, px: part(side, "post", [px, 0, 0], [0.3, 3.5, 0.3], "#ffb020")
    return {"name": name, "tag": "tar", "active": False, "position": [x, 0, z], "rotation": [0, heading, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 2, 0], "size": [ARCH_LINE, 4, 1.5]}],
            "children": [
                post("PostL", -ARCH_POST_X),
                post("PostR", ARCH_POST_X),
                part("Bar", "box", [0, 3.3, 0], [2 * ARCH_POST_X + 0.3, 0.35, 0.35], {"color": "#ffc940", "unlit": True}),
                arrow("Chevron", 2.0, [1.4, 1, 1.6], "#ffe36b")]}


def swing(clips, start, end):
    opening, closing = clips
    return {"type": "Animation", "clips": {
        opening: {"length": 1.2, "tracks": [{"rotation": [[0, [0, start, 0]], [1.2, [0, end, 0]]]}]},
        closing: {"length": 1.2, "tracks": [{"rotation": [[0, [0, end, 0]], [1.2, [0, start, 0]]]}]}}}


TRACTORS = ["Farm/Tractor1", "Farm/Tractor2", "Farm/Tractor3"]
START = [0, 0.95, 0]
# Every implement stands with its hitch eye just behind the tractor's hitch point, so that a short
# reverse from the start hitches it.
HITCH_Z = -3.05
# A towed trolley's drawbar eye stands at the height of the tractors' towing point.
EYE_Y = 0.6
# The tractor parks on the bay this far past the spout, which leaves the trolley's body under it.
BAY_Z = 5.0
# How far the loading point reaches along the bay, from just past the stop back towards its mouth:
# held anywhere on it, the tractor has the trolley's body under the spout.
BAY_POINT_LENGTH = 2.4
# Half the bay's width between its lines: twice a trolley's, so that one driven in at a slant meets the point.
BAY_HALF_WIDTH = 2.4
# The bay's mouth, where its lines start, this far short of the stop.
BAY_MOUTH = 9.5
# The silo and the market stand this far along the farm on level 1.
SILO_Z = 92
PAD_Z, PAD_LENGTH = 94, 8
# The market's end point stands on the pad this far along the farm.
END_POINT_Z = 93
# The marked approach into the bay and onto the pad reaches this far out from the stop.
APPROACH_LENGTH = 30
# The implements' prefabs by the object name the game knows them by.
PREFABS = {"Cultivator": "Cultivator", "seeddril": "SeedDrill", "Sprayer": "Sprayer", "water_tanker": "WaterTanker", "Trolley": "Trolley"}


with open(os.path.join(ROOT, "game", "state", "Levels.json")) as table:
    TABLE = json.load(table)
LEVELS = {row["level"]: row for row in TABLE["levels"]}

# The light of the day, one per run of seven levels: noon, morning, evening.
MOODS = [
    {},
    {"sunDirection": [-0.55, 0.55, 0.35], "sunColor": "#ffe2b8", "skyTop": "#4d86c9", "skyHorizon": "#f6dcc0", "fogColor": "#eadccc"},
    {"sunDirection": [0.62, 0.34, -0.5], "sunColor": "#ffb877", "sunIntensity": 1.1, "skyTop": "#3b5f9e", "skyHorizon": "#f3b58a",
     "fogColor": "#e2bc9e", "ambientSky": "#8e90b8"},
]


def hitch_z(prefab):
    with open(os.path.join(SCENES, "prefabs", prefab + ".json")) as f:
        root = json.load(f)["object"]
    return next(c["position"][2] for c in root["children"] if c["name"] == "Hitch")


def plants_needed(step):
    """How many counted plants complete the work: the plant that finds the progress at 1 or more
    does, the progress adding up in single precision."""
    as_float = lambda v: struct.unpack("f", struct.pack("f", v))[0]
    count, plants = 0.0, 0
    while True:
        plants += 1
        if count >= 1.0:
            return plants
        count = as_float(count + as_float(step))


TUTORIAL_SPARE = 1.17
SPARE = 1.5
# Room to turn at either end of the lanes: the field reaches this far before its first row and the
# hedge stands this far beyond its last, clear of anything solid. The widest full-lock turn of a
# vehicle that works a field, throttle held (tractor 3 with the sprayer: 30 m), and 5 m more; the
# test that drives every vehicle round with every implement checks it.
HEADLAND = 37
# The first row of wheat, on the levels whose road runs straight: a headland short of it stands
# clear of the last arch.
FIELD_Z = 104


class Field:
    """The wheat in lanes along the road, one lane for each pass of the level's machine: an
    implement works a strip 3.2 m wide, the combine's header 4.6 m. The lanes lie a turning circle
    apart, with grass between them, so that a full-lock turn at the end of one lane brings the
    vehicle onto the next. They hold more plants than the work needs, so a tidy player finishes
    the field within its last pass; the middle lane starts where the road ends. The "Wheat" volume
    takes in the farm round the wheat, so a vehicle turning between passes stays in the field."""

    def __init__(self, n):
        row = LEVELS[n]
        self.harvest = row["task"] == "harvest"
        self.strip = 4.6 if self.harvest else 3.2
        # About the diameter of the vehicle's turn at full lock, at a working speed.
        self.pitch = 12.0 if self.harvest else 10.0
        needed = plants_needed(TABLE["harvesterPlantStep"] if self.harvest else row["plantStep"])
        if LEVELS[n]["tutorial"]:
            # The tutorial's field is one lane, straight on from the road: one pass does it.
            self.lanes, self.cols, self.dx, self.dz = 1, 3, 0.8, 1.4
        elif needed < 200:
            self.lanes, self.cols, self.dx, self.dz = 2, 4, 0.65, 1.5
        elif self.harvest:
            self.lanes, self.cols, self.dx, self.dz = 3, 5, 0.7, 1.5
        else:
            self.lanes, self.cols, self.dx, self.dz = 3, 4, 0.65, 1.5
        # More than the work needs. The tutorial's one lane, met straight on from the road, has a
        # sixth to spare for plants missed at its ends; lanes reached by a turn have half as much
        # again, since a pass begun after a turn seldom lies right on its lane, and a pass that
        # misses part of one should not send the player back for the rest.
        spare = TUTORIAL_SPARE if LEVELS[n]["tutorial"] else SPARE
        self.rows = math.ceil(needed * spare / (self.lanes * self.cols))
        self.z0 = FIELD_Z
        self.z_end = self.z0 + (self.rows - 1) * self.dz
        self.first_lane = -((self.lanes - 1) // 2)
        self.seed = 11 if n == 1 else 100 + n

    def plant_count(self):
        return self.lanes * self.cols * self.rows

    def lane_x(self, lane):
        return (self.first_lane + lane) * self.pitch

    def objects(self, at):
        """The field's objects, the field standing at `at` (x, z) on the farm."""
        x0 = self.lane_x(0) - (self.cols - 1) * self.dx / 2
        # The field takes in the farm beyond its near headland, out to the hedge: turning between
        # lanes, however wide, the vehicle stays in it and its machine keeps working.
        wheat_from, wheat_to = self.z0 - HEADLAND, EDGE_Z[1] - at[1]
        wheat_x = -at[0]
        soil_from, soil_to = self.z0 - 3, self.z_end + 3
        soil = {"color": "#9b7048", "texture": "soil", "tiling": [1, round((soil_to - soil_from) / 4.3)]}
        return [
            {"name": "Wheat", "position": [round(wheat_x, 3), 1.5, (wheat_from + wheat_to) / 2],
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * EDGE_X, 4, wheat_to - wheat_from]}]},
            {"name": "Soil", "children": [
                part(f"Lane {k + 1}", "plane", [round(self.lane_x(k), 3), 0.004, (soil_from + soil_to) / 2],
                     [round(self.strip + 1.4, 3), 1, soil_to - soil_from], soil, castShadows=False) for k in range(self.lanes)]},
            {"name": "Plants", "children": [{"repeat": {"count": [self.cols, self.rows, self.lanes],
                                                         "step": [[self.dx, 0, 0], [0, 0, self.dz], [self.pitch, 0, 0]],
                                                         "jitter": [0.1, 0, 0.15], "spin": 360, "seed": self.seed},
                "object": {"prefab": "WheatPlant", "name": "Plant {n}", "tag": "plants", "position": [round(x0, 3), 0, self.z0],
                           "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.6, 0], "size": [0.5, 1.2, 0.5]}]}}]},
            {"name": "FieldMarker", "position": [0, 2, self.z0 + 2]},
        ]


def bay():
    """The loading bay under the spout, where the tractor parks with the trolley behind it under the
    spout. Child 0 is the loading point the tractor's probe finds under it: the tractor is held, the
    point goes and child 1, the volume that starts the loading, appears around the held tractor.
    The point fills the bay between its lines and reaches back from the stop by BAY_POINT_LENGTH, so
    that a tractor driven into the bay, or across it, meets it; the trolley still stands under the
    spout, or near enough for the loading volume to take it in."""
    paint = {"color": "#f4f1e8", "unlit": True}
    back = BAY_POINT_LENGTH - 0.8
    mid = round(-back / 2 + 0.4, 2)
    return {"name": "Bay", "position": [-6.5, 0, BAY_Z], "children": [
        {"name": "LoadingPoint", "tag": "LoadingPoint", "position": [0, 0.15, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0, mid], "size": [2 * BAY_HALF_WIDTH - 0.2, 0.3, BAY_POINT_LENGTH]}],
         "children": [arrow("Pointer", 2.6, [1.2, 1, 1.5], "#ffffff")]},
        {"name": "Crop Loading Point", "active": False, "position": [0, 1.5, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0, -1.5], "size": [2 * BAY_HALF_WIDTH + 1, 3, 9]}]},
        {"name": "Markings", "children": [
            part("Box", "plane", [0, 0.012, mid], [2 * BAY_HALF_WIDTH, 1, BAY_POINT_LENGTH + 0.2], {"color": "#e9c13a", "unlit": True}, castShadows=False),
            part("Inner", "plane", [0, 0.014, mid], [2 * BAY_HALF_WIDTH - 0.4, 1, BAY_POINT_LENGTH - 0.2], {"color": "#8c7a5e", "texture": "gravel"}, castShadows=False),
            part("LineL", "plane", [-BAY_HALF_WIDTH, 0.012, (0.5 - BAY_MOUTH) / 2], [0.2, 1, BAY_MOUTH + 0.5], paint, castShadows=False),
            part("LineR", "plane", [BAY_HALF_WIDTH, 0.012, (0.5 - BAY_MOUTH) / 2], [0.2, 1, BAY_MOUTH + 0.5], paint, castShadows=False)]},
    ]}


def silo(x, dz):
    """The crop loader beside the road. Child 6 is the spout with the "Crop" animation; its child 0 is
    the grain stream shown while loading; child 7 is the loading bay."""
    grain = {"color": "#e8c25a", "unlit": True}
    tank = part("Tank", "cylinder", [0, 5, 0], [4.4, 10, 4.4], "#c9ccd1")
    tank["components"].append({"type": "BoxCollider"})  # solid: a vehicle stops at it
    return {"name": "Silo", "position": [x + 6.5, 0, SILO_Z + dz], "children": [
        tank,
        part("Cap", "cone", [0, 10.9, 0], [4.8, 1.8, 4.8], "#8c939c"),
        part("Band", "cylinder", [0, 3, 0], [4.5, 0.25, 4.5], "#8c939c"),
        part("Leg", "box", [-2.2, 3.6, 0], [0.3, 7.2, 0.3], "#6b7480"),
        part("Arm", "box", [-4.1, 7.0, 0], [4.2, 0.5, 0.5], "#6b7480"),
        part("Hopper", "cone", [-6.1, 6.2, 0], [1.2, -1.2, 1.2], "#6b7480"),
        {"name": "Spout", "position": [-6.5, 5.5, 0],
         "components": [{"type": "Animation", "clips": {"Crop": {"length": 0.6, "wrap": "loop", "tracks": [
             {"rotation": [[0, [0, 0, 0]], [0.3, [4, 0, 0]], [0.6, [0, 0, 0]]]}]}}}],
         "children": [part("Stream", "cylinder", [0, -1.6, 0], [0.45, 3.2, 0.45], grain, active=False),
                      part("Pipe", "cylinder", [0, 0.2, 0], [0.5, 0.8, 0.5], "#6b7480")]},
        bay(),
    ]}


# What the work bar is called, and, where the wheat is sold, what it says once the sale is under way.
PROGRESS_WORDS = {"field": "Field work", "harvest": "Harvest", "load": "Trolley load", "sell": "Load to sell"}
SELLING_WORDS = "Selling the wheat"


def market(x, dz, field_route):
    """The market at the road's end that buys the trolley's load. While it buys, the work bar
    says so (a LevelHint of its own, on the bar's label: the Deliver step)."""
    words = {"type": "LevelHint", "label": "Ui/Hud/Progress/Label", "steps": [PROGRESS_WORDS["sell"]] * 5 + [SELLING_WORDS],
             "fieldRoute": field_route}
    return {"name": "Market", "position": [x, 0, dz], "components": [words], "children": [
        {"prefab": "Barn", "position": [13, 0, 96], "rotation": [0, -90, 0]},
        part("Pad", "plane", [0, 0.006, PAD_Z], [7, 1, PAD_LENGTH], {"color": "#d7c27a", "texture": "gravel", "tiling": [2, 2]}, castShadows=False),
        part("SignPost", "post", [-4.2, 1.5, 90.17], [0.2, 3, 0.2], "#6b4a2b"),
        part("Sign", "box", [-4.2, 3.2, 90], [2.4, 1.1, 0.12], "#2f8f46"),
        # Its face, towards the road that comes to it, a hair in front of the board (turned half
        # round, so that the box's back face shows the picture upright).
        part("SignFace", "box", [-4.2, 3.2, 89.935], [2.3, 0.86, 0.01], {"color": "#ffffff", "texture": "sign_market"}, castShadows=False,
             rotation=[0, 0, 180]),
        {"name": "EndPoint", "position": [0, 1.5, END_POINT_Z],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [5, 3, 2]}]},
    ]}


def approach(stop, mouth, half_width):
    """The marked approach into the bay or onto the pad (ApproachMarkings paints it as the level
    starts, along the stop's line): dashed lines and arrows from 30 m out to the mouth."""
    return {"name": "Approach", "components": [{"type": "ApproachMarkings", "stop": stop, "length": APPROACH_LENGTH, "mouth": mouth,
                                                "halfWidth": half_width, "lines": {"color": "#f4f1e8", "unlit": True},
                                                "arrows": {"color": "#fbfaf5", "unlit": True}}]}


def hay_bales(rng):
    bales = []
    for i in range(5):
        x, z = -9 + rng.uniform(-1, 1) + (i % 2) * 1.9, -14 + i * 1.7
        bales.append(part(f"Bale {i + 1}", "cylinder", [round(x, 2), 0.6, round(z, 2)], [1.2, 1.5, 1.2], "#e2c26a", rotation=[0, 0, 90]))
    return {"name": "HayBales", "children": bales}


def vehicle_targets(task, machine, arches):
    targets = arches + {"field": ["Field/FieldMarker"], "harvest": ["Field/FieldMarker"],
                        "load": ["Farm/Silo/Bay/LoadingPoint"], "sell": ["Market/EndPoint"]}[task]
    return ([f"Farm/{machine}/{'Coupling' if machine == 'Trolley' else 'Hitch'}"] if machine else []) + targets


def farm(n, task, implement, targets, rng, route):
    # One tractor stands at the start until the HUD swaps in the chosen one; on a harvester level
    # the combine stands there instead.
    harvest = task == "harvest"
    drive = {"DriveScript": {"percentagebar": "Ui/Hud/Progress/Fill"} | ({"hand": "Ui/Hud/hand"} if LEVELS[n]["tutorial"] else {})}
    pointer = {"Marker": {"FollowTarget": {"Targets": targets}}}
    towing = implement == "Trolley"
    # Towing, the work lights stay off and the light over the towing point comes on once coupled.
    lights = {"WorkLights": {"active": True}} | {f"WorkLights/{g}": {"active": False} for g in ("FrontLamps", "RearLamps", "Pools")} if towing else {}
    tractors = [{"prefab": f"Tractor{k}", "position": START, "active": k == 1 and not harvest,
                 "overrides": {".": drive, **pointer, **lights}} for k in (1, 2, 3)]
    harvester = {"prefab": "Harvester", "active": harvest, "position": [0, 1.05, 0] if harvest else [10, 1.05, -16]}
    if harvest:
        harvester["overrides"] = {".": drive, **pointer}
    # The silo must be the farm's child 5 (the crop loader); the implement comes after it, so that
    # hitching it, which takes it out of the farm, leaves the silo in place.
    children = tractors + [harvester, hay_bales(rng)] + ([silo(route.end_x, route.end_dz)] if task == "load" else [])
    if implement:
        obj = {"prefab": implement, "position": [0, EYE_Y, HITCH_Z] if towing else [0, 0, round(HITCH_Z - hitch_z(implement), 3)]}
        if task == "load":
            # Empty: the load, at the height its filling starts from, lies just under the floor
            # (whose top is at 0.45) and rises through it as the trolley fills.
            obj["overrides"] = {"Load": {"scale": [1, 0.05, 1], "position": [0, 0.41, -2.95]}}
        if task == "sell":
            # The load rides in the tipping body, which empties it at the market.
            obj["overrides"] = {"Load": {"active": False}, "Lift/Grain": {"active": True}}
        children.append(obj)
    if towing:
        children.append(trestle())
    return {"name": "Farm", "children": children}


def trestle():
    """The stand the trolley's drawbar rests on until a tractor tows it away."""
    wood = "#8a6a45"
    return {"name": "Trestle", "position": [0, 0, HITCH_Z], "children": [
        part("Top", "box", [0, EYE_Y - 0.1, 0], [0.7, 0.1, 0.3], wood),
        part("LegL", "box", [-0.28, (EYE_Y - 0.15) / 2, 0], [0.08, EYE_Y - 0.15, 0.25], wood),
        part("LegR", "box", [0.28, (EYE_Y - 0.15) / 2, 0], [0.08, EYE_Y - 0.15, 0.25], wood)]}


# What the hints say at each step of LevelHint (hitch, drive, start, work, restart, deliver, back up), a short
# line each, on the banner at the foot of the screen: with the keyboard and mouse, the keys and
# the controls they press; on a phone, the touch controls alone (the red and green pedals, the
# wheel, the START button, the camera button), never a key.
DESKTOP, PHONE = "desktop", "phone"


def hold_to_reverse(platform):
    return "hold S (or the red pedal)" if platform == DESKTOP else "hold the red pedal"


def back_up(platform):
    return "Back up with S (or the red pedal)" if platform == DESKTOP else "Back up with the red pedal"


def press_start(platform):
    return "press START (M)" if platform == DESKTOP else "tap START"


# Where the work hint says how to reach the view from above (LevelHint puts in the presses).
VIEW = "{view}"
VIEW_HINTS = {DESKTOP: "View from above: press C {times}.", PHONE: "View from above: tap the camera button {times}."}
# Where a phone's hint says how to steer: with the wheel, or by tilting the phone when the player
# chose that and the wheel is not on the screen.
STEER = "{steer}"


def tutorial_steps(platform):
    """Level 1 teaches the controls, a step at a time; its field is one lane, met straight on."""
    drive = ("Hitched! Drive with W, steer with A and D (or the pedals and the wheel) and follow the orange arrow"
             if platform == DESKTOP else f"Hitched! Hold the green pedal, {STEER} and follow the orange arrow")
    return [
        f"Level 1: back onto the cultivator to hitch it: {hold_to_reverse(platform)}.",
        drive + " to the wheat.",
        f"The wheat is just ahead: {press_start(platform)} to switch the cultivator on.",
        "Drive straight down the lane of wheat until the green bar is full.",
        f"The cultivator is off: {press_start(platform)} and work the wheat the arrow points to.",
    ]


# What the implement is called, and what it does to the wheat.
IMPLEMENT_WORDS = {"Cultivator": ("cultivator", "work"), "SeedDrill": ("seed drill", "sow"), "Sprayer": ("sprayer", "spray"),
                   "WaterTanker": ("water tanker", "water")}


def level_steps(n, task, caption, platform):
    """The steps of a level after the tutorial: the level's caption until the player has done its
    first thing, then what to do next, in a few words."""
    hitch = f"Level {n}: {caption}. {back_up(platform)}."
    if task in ("load", "sell"):
        where = "the silo's marked bay" if task == "load" else "the market's pad"
        tow = f"Coupled! Tow the trolley to {where}: follow the arrow."
        deliver = ("Hold still on the bay while the trolley fills." if task == "load" else
                   "Hold still on the pad while the wheat is sold.")
        spot = "bay" if task == "load" else "pad"
        back = f"You rolled past the {spot}: line up with it and back up onto it, " + (
            "holding S (or the red pedal)." if platform == DESKTOP else "holding the red pedal.")
        # No machine to start: the towing steps stand in for the field's.
        return [hitch, tow, tow, tow, tow, deliver, back]
    name, verb = IMPLEMENT_WORDS[PREFABS[LEVELS[n]["machine"]]] if task == "field" else ("combine", "harvest")
    vehicle = "combine" if task == "harvest" else "tractor"
    drive = "drive the combine through the arches to the wheat" if task == "harvest" else "follow the arrow to the wheat"
    again = "; rows count again" if LEVELS[n]["plantsStay"] else ""
    # Lining up on the next lane after a turn is where players go astray: the view from above helps.
    work = f"{verb.capitalize()} the wheat lane by lane where the arrow points{again}. {VIEW}"
    # The combine needs no hitching.
    first = f"Level {n}: {caption}." if task == "harvest" else hitch
    # At a lane's end: at full lock the engine holds every vehicle to the pace at which it comes
    # round the guide's half circle, so the throttle can stay held.
    lock = "full lock (A, D or the wheel)" if platform == DESKTOP else "steering as far as it goes"
    turn = f"Turn along the blue line onto the next lane: {lock} slows the {vehicle} to come round."
    return [first, f"Hitched! Now {drive}." if task != "harvest" else first,
            f"At the wheat: {press_start(platform)} to switch the {name} on, and drive down a lane.", work,
            f"The {name} is off: {press_start(platform)} and {verb} the wheat the arrow points to.", work, work, turn]


def banner(n, caption):
    """The hint's banner at the foot of the screen, between the wheel and the pedals, clear of the
    route pointer above the vehicle; the hint writes what to do next into it."""
    return {"name": "Caption", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -12], [400, 70]), image("#1d2733d8", 14, raycast=False)],
            "children": [{"name": "Label", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-28, -8]),
                                                          text(f"Level {n}: {caption}", 15, outline=2)]}]}


def hint(name, steps, field_route):
    return {"name": name, "components": [{"type": "LevelHint", "label": "Ui/Hud/Caption/Label", "steps": steps(DESKTOP),
                                          "touchSteps": steps(PHONE), "viewHint": VIEW_HINTS[DESKTOP],
                                          "touchViewHint": VIEW_HINTS[PHONE], "touchSteerHint": "steer with the wheel",
                                          "tiltSteerHint": "tilt the phone to steer", "fieldRoute": field_route}]}


def tutorial(n, caption, field_route):
    """The tutorial's hint, and the hint by the machine button that the drive controller shows at
    the field (`hand`)."""
    pulse = {"type": "Animation", "playAutomatically": "pulse", "clips": {"pulse": {"length": 1, "wrap": "loop", "tracks": [
        {"scale": [[0, [1, 1, 1]], [0.5, [1.25, 1.25, 1]], [1, [1, 1, 1]]]}]}}}
    return [
        banner(n, caption),
        {"name": "hand", "active": False, "components": [rect([1, 0.5], [1, 0.5], [1, 0.5], [-170, 10], [200, 64]),
                                                          image("#1d2733d8", 14, raycast=False)],
         "children": [
             {"name": "Label", "components": [rect([0, 0], [1, 1], [0, 0.5], [12, 0], [-60, -8]),
                                              text("Switch the machine on", 16, align="left", outline=2)]},
             {"name": "Arrow", "components": [rect([1, 0.5], [1, 0.5], [1, 0.5], [-8, 0], [34, 34]), image("#ffd23f", 0, "icon_play"), pulse]}]},
        hint("Tutorial", tutorial_steps, field_route),
    ]


def hud(n, task, caption, field_route):
    return {"name": "Hud", "components": [fill()], "children": [
        {"name": "Steering", "components": [{"type": "SteeringController", "Harvester": "Farm/Harvester", "vehicles": TRACTORS,
                                             "touchRectTexture": "steering_wheel"}]},
        {"name": "Cash", "components": [rect([0, 0], [0, 0], [0, 0], [14, 12], [150, 44]), image("#1d2733d0", 14)], "children": [
            {"name": "Coin", "components": [rect([0, 0.5], [0, 0.5], [0, 0.5], [8, 0], [30, 30]), image("#f2c230", 0, "icon_coin")]},
            {"name": "Amount", "components": [rect([0, 0], [1, 1], [0, 0.5], [44, 0], [-50, 0]), text("0", 24, align="left")]}]},
        {"name": "Progress", "components": [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 14], [260, 26]), image("#1d2733d0", 13)], "children": [
            {"name": "Fill", "scale": [1 if task == "sell" else 0, 1.2, 1],
             "components": [rect([0, 0.5], [0, 0.5], [0, 0.5], [4, 0], [252, 15]), image("#5fd068", 8)]},
            label("Label", PROGRESS_WORDS[task], 14, outline=2)]},
        {"name": "Fuel", "components": [rect([1, 0], [1, 0], [1, 0], [-16, 74], [40, 170]), image("#1d2733d0", 14)], "children": [
            {"name": "Icon", "components": [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 6], [28, 28]), image("#ffffff", 0, "icon_fuel")]},
            {"name": "Gauge", "components": [rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -6], [28, 124]), image("#ffa235", 8)]}]},
        button("Pause", rect([1, 0], [1, 0], [1, 0], [-14, 12], [50, 50]), "#ffffffee", click=["HudCamera.pauseFunction"],
               shortcut="escape", pad="start", hud=True, children=[icon("Icon", "icon_pause")]),
        button("Camera", rect([1, 0], [1, 0], [1, 0], [-72, 12], [50, 50]), "#ffffffee", click=["HudCamera.switchCameraFunction"],
               shortcut="c", pad="y", hud=True, children=[icon("Icon", "icon_camera")]),
        button("Skip", rect([1, 0], [1, 0], [1, 0], [-130, 12], [86, 50]), "#ffffffee", click=["Skip.skipLevelButton"], shortcut="k",
               pad="back", hud=True, children=[label("Label", "Skip", 18, color="#2b3440")]),
        machine("Machine", "#3f9e4e", "HudCamera.MachineActivation", "START"),
        machine("MachineOn", "#d0652b", "HudCamera.MachineDeactivation", "STOP"),
    ] + (tutorial(n, caption, field_route) if LEVELS[n]["tutorial"] else [
        banner(n, caption), hint("Hint", lambda platform: level_steps(n, task, caption, platform), field_route)]) + [
        button("BrakeButton", rect([1, 1], [1, 1], [1, 1], [-110, -20], [70, 96]), "#ffffff00", down=["HudCamera.onPointerDownBrakeButton"],
               up=["HudCamera.onPointerUpBrakeButton"], shortcut="down", radius=12, hud=True,
               children=[{"name": "Pedal", "components": [fill(), image("#ffffff", 0, "pedal_brake", False)]}]),
        button("RaceButton", rect([1, 1], [1, 1], [1, 1], [-20, -20], [80, 130]), "#ffffff00", down=["HudCamera.onPointerDownRaceButton"],
               up=["HudCamera.onPointerUpRaceButton"], shortcut="up", radius=12, hud=True,
               children=[{"name": "Pedal", "components": [fill(), image("#ffffff", 0, "pedal_accelerator", False)]}]),
    ]}


def fuel_dialog():
    """Out of fuel: the purchase is offered only when it will be granted; otherwise the refusal in
    its place says why, and giving up is its one answer (FuelOffer shows the one or the other)."""
    give_up = lambda x: dialog_button("No", "Give up", "HudCamera.FuelNoButton", "n", x, "#b8413a", cancel=True)
    d = dialog("FuelDialog", "Out of fuel!", "Buy a full tank for 50 cash?", [
        dialog_button("Yes", "Buy fuel", "HudCamera.FuelYesButton", "y", -85, "#3f8f3a"), give_up(85)])
    d["children"].append(dialog_panel("Refusal", "Out of fuel!", "", [give_up(0)], active=False))
    d["components"].append({"type": "FuelOffer", "offer": "Ui/FuelDialog/Panel", "refusal": "Ui/FuelDialog/Refusal",
                            "refusalText": "Ui/FuelDialog/Refusal/Body"})
    return d


def ui(n, task, caption, field_route):
    return {"name": "Ui", "components": [fill()], "children": [
        hud(n, task, caption, field_route),
        dialog("PauseMenu", "Paused", f"The clock stands still; the {'combine' if task == 'harvest' else 'tractor'} waits.", [
            dialog_button("Resume", "Resume", "HudCamera.Resume", "escape", -175, "#3f8f3a", pad="start"),
            dialog_button("Restart", "Restart", "HudCamera.RestartFunction", "r", 0, "#d0912b"),
            dialog_button("Menu", "Menu", "HudCamera.MenuFunction", "m", 175, "#5a6b7d")], width=560),
        fuel_dialog(),
        dialog("NoCash", "Not enough cash", "A full tank needs more than 50 cash.", [
            dialog_button("Ok", "OK", "HudCamera.OkButton", "return", 0, "#5a6b7d", cancel=True)]),
        dialog("SkipDialog", "Skip this level?", "It opens the next level but pays nothing.", [
            dialog_button("Yes", "Skip", "Skip.skipLevelDialogYesButton", "y", -85, "#d0912b"),
            dialog_button("No", "Keep playing", "Skip.skipLevelDialogNoButton", "n", 85, "#3f8f3a", cancel=True)]),
        {"name": "Loading", "active": False, "components": [fill(), image("#0b121ae0", 0)], "children": [label("Label", "Loading...", 32)]},
    ]}


def woods(from_z, step):
    """How many rows of trees, `step` apart from `from_z`, reach the farm's north end."""
    return math.floor((EDGE_Z[1] - from_z) / step) + 1


def scenery(n, rng):
    barn_x = -16 if n % 2 else 16
    seed = 3 if n == 1 else rng.randrange(1000)
    return {"name": "Farmyard", "children": [
        {"prefab": "Barn", "position": [barn_x, 0, -10], "rotation": [0, 90 if barn_x < 0 else -90, 0]},
        {"repeat": {"count": 6, "step": [0, 0, 9], "jitter": [1.5, 0, 2], "spin": 180, "seed": seed}, "object": {"prefab": "Tree", "name": "Tree {n}", "position": [-26, 0, 8]}},
        {"repeat": {"count": 7, "step": [0, 0, 11], "jitter": [2, 0, 3], "spin": 180, "seed": seed + 2}, "object": {"prefab": "Pine", "name": "Pine {n}", "position": [30, 0, -6]}},
        # The woods beyond the hedge run on beside the farm as far as its north end.
        {"repeat": {"count": [3, woods(60, 10)], "step": [[7, 0, 0], [0, 0, 10]], "jitter": [3, 0, 3], "spin": 180, "seed": seed + 6},
         "object": {"prefab": "Tree" if n % 3 else "Pine", "name": "Grove {n}", "position": [-60, 0, 60]}},
        {"repeat": {"count": [2, woods(40, 12)], "step": [[8, 0, 0], [0, 0, 12]], "jitter": [3, 0, 4], "spin": 180, "seed": seed + 9},
         "object": {"prefab": "Pine" if n % 3 else "Tree", "name": "Wood {n}", "position": [48, 0, 40]}},
    ]}


def heading(a, b):
    """The turn about the vertical, in degrees, that faces +z from a towards b."""
    return round(math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])), 2)


# How far each road leg reaches past its ends.
OVERHANG = 0.75


# From level 15 the road swings back through a third arch to a field, silo or market this much
# farther on.
FARTHER_DZ = 28


class Route:
    """Where the road runs: from the yard through the gate (always at x 0, z 25) and the arches to
    the end of the route, where the field, the silo or the market stand, moved `end_x` to the side
    and `end_dz` further on than on level 1. The first seven levels run nearly straight; from
    level 8 the road bends off to one side after the first arch; from level 15 it swings back
    through a third arch to a farther field, so the player steers by the pointer."""

    def __init__(self, n, rng):
        task = LEVELS[n]["task"]
        self.end_dz = 0
        if n == 1:
            self.arches = [(0, 42), (0, 62)]
        elif n < 8:
            xs = [round(rng.uniform(-1.2, 1.2), 2) for _ in range(2)]
            self.arches = [(xs[0], rng.randrange(40, 47)), (xs[1], rng.randrange(58, 66))]
        else:
            # Straight through the gate to the first arch, then off to one side.
            side = 1 if n % 2 else -1
            self.arches = [(round(rng.uniform(-0.8, 0.8), 1), rng.randrange(38, 43)),
                           (round(side * rng.uniform(7, 13), 1), rng.randrange(62, 67))]
            if n >= 15:
                self.arches.append((round(-side * rng.uniform(0, 4), 1), rng.randrange(88, 93)))
                self.end_dz = FARTHER_DZ
        self.end_x = self.arches[-1][0] if n >= 8 else 0
        # The road runs on up to the bay's mouth or the pad, in line with them, so that a player who
        # follows it comes in square instead of steering at the silo across the grass; the last leg's
        # overhang would lie over the bay's lines.
        end = {"load": SILO_Z + BAY_Z - BAY_MOUTH - OVERHANG, "sell": PAD_Z - PAD_LENGTH / 2}.get(task, FIELD_Z - 4)
        self.points = [(0, 2), (0, 25)] + self.arches + [(self.end_x, end + self.end_dz)]

    def names(self):
        return [f"Route/Arch{i + 1}" for i in range(len(self.arches))]

    def arch_objects(self):
        return [arch(f"Arch{i + 1}", x, z, heading(self.points[i + 1], (x, z))) for i, (x, z) in enumerate(self.arches)]

    def road(self):
        # One gravel strip per leg, each a little longer than its leg so the corners close.
        legs = []
        for i, (a, b) in enumerate(zip(self.points, self.points[1:])):
            length = round(math.dist(a, b) + 2 * OVERHANG, 2)
            gravel = {"color": "#cbb89a", "texture": "gravel", "tiling": [2, max(1, round(length * 0.3))]}
            legs.append(part(f"Road {i + 1}", "box", [round((a[0] + b[0]) / 2, 2), 0.02 + 0.002 * i, round((a[1] + b[1]) / 2, 2)],
                             [6, 0.04, length], gravel, castShadows=False, rotation=[0, heading(a, b), 0]))
        return {"name": "Road", "children": legs}


# The farm's edge: a hedge round the farm, which the fence across the road meets on both sides.
EDGE_X = 42
# The hedge's collider stands this far in from the hedge's line.
HEDGE_DEPTH = 1.4


def farthest_row():
    """How far up the farm the last row of wheat of any level lies."""
    return max(Field(n).z_end + Route(n, random.Random(n)).end_dz for n in LEVELS if LEVELS[n]["task"] in ("field", "harvest"))


# From the yard to a headland beyond the farthest field, in whole 6 m hedge segments.
EDGE_SOUTH = -28
EDGE_Z = (EDGE_SOUTH, EDGE_SOUTH + 6 * math.ceil((farthest_row() + HEADLAND + HEDGE_DEPTH - EDGE_SOUTH) / 6))
FENCE_SEGMENTS = 13
# The fences start this far either side of the road, beside the gate's posts.
FENCE_FROM_X = 5.5


def farm_edge():
    """The hedge round the farm, in 6 m segments; the woods beyond it are scenery."""
    south, north = EDGE_Z
    along = round((north - south) / 6)
    across = round(2 * EDGE_X / 6)
    side = lambda name, x: {"repeat": {"count": along, "step": [0, 0, 6]},
                            "object": {"prefab": "Hedge", "name": name + " {n}", "position": [x, 0, south + 3], "rotation": [0, 90, 0]}}
    end = lambda name, z: {"repeat": {"count": across, "step": [6, 0, 0]},
                           "object": {"prefab": "Hedge", "name": name + " {n}", "position": [-EDGE_X + 3, 0, z]}}
    return {"name": "Edge", "children": [side("West", -EDGE_X), side("East", EDGE_X), end("South", south), end("North", north)]}


fence_segment = {"prefab": "Fence", "components": [{"type": "BoxCollider", "center": [0, 0.5, 0], "size": [1, 1, 0.2]}]}


def level(n):
    row = LEVELS[n]
    task, machine, caption = row["task"], row["machine"], row["caption"]
    implement = PREFABS[machine] if machine else None
    rng = random.Random(n)
    route = Route(n, rng)
    arches = route.names()
    targets = vehicle_targets(task, machine, arches)
    objects = [
        {"name": "Sun", "components": [{"type": "Environment", **MOODS[(n - 1) // 7]}]},
        {"name": "Ground", "components": [{"type": "GroundCollider"}], "children": [
            part("Grass", "plane", [0, 0, 60], [600, 1, 600], {"color": "#7fb24a", "texture": "grass", "tiling": [90, 90]}, castShadows=False),
            part("Yard", "plane", [-4, 0.003, -8], [26, 1, 22], {"color": "#b9a27a", "texture": "gravel", "tiling": [8, 7]}, castShadows=False)]},
        route.road(),
        scenery(n, rng),
        {"name": "Fences", "children": [
            {"repeat": {"count": FENCE_SEGMENTS, "step": [-3, 0, 0]}, "object": dict(fence_segment, name="FenceL {n}", position=[-FENCE_FROM_X, 0, 25])},
            {"repeat": {"count": FENCE_SEGMENTS, "step": [3, 0, 0]}, "object": dict(fence_segment, name="FenceR {n}", position=[FENCE_FROM_X, 0, 25])}]},
        farm_edge(),
        {"prefab": "Gate", "name": "Gate", "tag": "Gate", "position": [0, 0, 25],
         # The volume reaches well past the gate, so that the vehicle, with a trolley behind it, has
         # cleared the leaves' swing before it leaves the volume and the gate closes.
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 2], "size": [10, 3, 18]}],
         "overrides": {"Left": {"components": [swing(("gateOpen", "gateClose"), 0, -95)]},
                       "Right": {"components": [swing(("GateOpen2", "GateClose2"), 180, 275)]}}},
        {"name": "Route", "children": route.arch_objects()},
    ]
    if task in ("field", "harvest"):
        objects.append({"name": "Field", "position": [route.end_x, 0, route.end_dz], "children": Field(n).objects((route.end_x, route.end_dz))})
        # The guide to the next pass (PassGuide draws it along the field's lanes as the work goes).
        objects.append({"name": "PassGuide", "components": [{"type": "PassGuide", "lanes": "Field/Soil", "width": 0.35,
                                                             "paint": {"color": "#3cc8ffe0", "unlit": True, "transparent": True}}]})
    if task == "sell":
        objects.append(market(route.end_x, route.end_dz, len(targets) - 1))
        # Onto the pad, within the end point's width.
        objects.append(approach("Market/EndPoint", END_POINT_Z - (PAD_Z - PAD_LENGTH / 2), 2.5))
    if task == "load":
        objects.append(approach("Farm/Silo/Bay/LoadingPoint", BAY_MOUTH, BAY_HALF_WIDTH))
    objects += [
        farm(n, task, implement, targets, rng, route),
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -12], "components": [
            {"type": "Camera", "fieldOfView": 55},
            {"type": "SmoothFollow2", "CameraTargets": [t + "/CameraTarget" for t in TRACTORS], "harvesterTarget": "Farm/Harvester/CameraTarget"}]},
        {"name": "HudCamera", "components": [
            {"type": "HudCameraScript", "hudObj": "Ui/Hud", "pauseMenu": "Ui/PauseMenu", "vehicles": TRACTORS, "Harvester": "Farm/Harvester",
             "steering": "Ui/Hud/Steering", "OutSideCamera": "Main Camera", "machineControl": "Ui/Hud/Machine",
             "machineControlPressed": "Ui/Hud/MachineOn", "fuel": "Ui/Hud/Fuel/Gauge", "fuelDialogue": "Ui/FuelDialog",
             "insufficientCash": "Ui/NoCash", "TotalEarnig": "Ui/Hud/Cash/Amount", "Loading": "Ui/Loading"},
            {"type": "TouchRace", "Harvester": "Farm/Harvester", "vehicles": TRACTORS}]},
        {"name": "Skip", "components": [{"type": "SkipLevelController", "skipLevelDialog": "Ui/SkipDialog"}]},
        {"name": "Screenshots", "components": [{"type": "ScreenShotsScript"}]},
        # The route reaches its last target, the field, once the last arch is passed.
        ui(n, task, caption, len(targets) - 1),
    ]
    return {"_": f"Level {n} ({task}{', ' + implement if implement else ''}). Written by tools/make_levels.py; edit that, not this.",
            "objects": objects}


TASK_WORDS = {"Cultivator": "Cultivate", "SeedDrill": "Sow", "Sprayer": "Spray", "WaterTanker": "Water",
              "harvest": "Harvest", "load": "Load", "sell": "Sell"}


def task_word(n):
    row = LEVELS[n]
    return TASK_WORDS[PREFABS[row["machine"]] if row["task"] == "field" else row["task"]]


def level_cards():
    """The row of level cards: each card's number, and its task at its head, where it shows over the
    lock too."""
    def card(n):
        number = {"UiText": {"text": str(n)}}
        return {"prefab": "LevelCard", "name": f"Level{n}", "overrides": {
            ".": {"UiRect": {"position": [CARD_STEP * (n - (len(LEVELS) + 1) / 2), 0]}} | number,
            "Lock/Number": number,
            "Caption": {"UiText": {"text": task_word(n).upper()}}}}
    width = CARD_STEP * (len(LEVELS) - 1)
    return {"_": "The level selection's row of cards. Written by tools/make_levels.py from the level table; edit that, not this.",
            "object": {"name": "Content", "components": [rect([0, 0], [1, 1], [0, 0.5], [0, 0], [width, 0])],
                       "children": [card(n) for n in LEVELS]}}


CARD_STEP = 200


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(dumps(content) + "\n")


def main():
    parser = argparse.ArgumentParser(description="Writes the level scenes and the level cards from the level table.")
    parser.add_argument("--out", default=SCENES, help="the scenes folder to write into (default: scenes/)")
    out = parser.parse_args().out
    for n in LEVELS:
        write(os.path.join(out, f"Level{n}.json"), level(n))
    write(os.path.join(out, "prefabs", "LevelCards.json"), level_cards())
    print(f"wrote {len(LEVELS)} levels and their cards to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
