#!/usr/bin/env python3
"""Makes the traps' and mechanisms' placeholder art and sounds: the lever and the blocker, the
chain saw with its lamp, the laser's emitter, beam and spark, the lava tank and its balls, the
pendulum, the crumbling, travelling and chain platforms and the moving chain. Draws with
artkit.py, so it is one look with the rest.

    python3 tools/generate_mechanism_art.py    # writes content/Sprites/mechanisms.*,
                                               # content/Animations/*.json, content/Sounds/*.wav

Whatever hurts is warm (red steel, orange lava, a red beam); what only carries or blocks is
iron and stone, cooler and darker, yet lighter than the background wall."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402
from artkit import Image, shade, write_wav  # noqa: E402

IRON, IRON_DARK, IRON_LIGHT = (110, 112, 128), (60, 60, 74), (170, 172, 190)
STONE, STONE_DARK = (132, 118, 104), (88, 76, 66)
WOOD, WOOD_DARK = (150, 102, 56), (96, 62, 30)
HOT, HOT_LIGHT = (214, 62, 36), (255, 196, 140)
LAVA, LAVA_LIGHT, LAVA_DARK = (236, 110, 24), (255, 214, 90), (150, 40, 12)
def main():

    atlas = artkit.Atlas(512, 768)
    put = atlas.put


    def sprite(name):
        return "Sprites/mechanisms.png#" + name


    def frame(name, duration, events=None):
        return {"sprite": sprite(name), "duration": duration}




    # ---------------------------------------------------------------- lever

    def lever(pose):
        img = Image(32, 32)
        img.rect(6, 24, 20, 8, IRON_DARK)            # the base plate, on the floor
        img.rect(8, 22, 16, 3, IRON)
        angle = {"left": -40, "mid": 0, "right": 40}[pose]
        a = math.radians(angle)
        for k in range(16):                          # the handle from the pivot up
            x, y = 16 + math.sin(a) * k, 22 - math.cos(a) * k
            img.rect(int(x) - 1, int(y), 3, 1, IRON_LIGHT if k < 14 else IRON)
        kx, ky = 16 + math.sin(a) * 16, 22 - math.cos(a) * 16
        for j in range(-3, 3):                       # a red knob, so it reads as something to pull
            for i in range(-3, 3):
                if i * i + j * j <= 8:
                    img.set(int(kx) + i, int(ky) + j, HOT if i + j > -2 else HOT_LIGHT)
        return img


    for pose in ("left", "mid", "right"):
        put("lever_" + pose, lever(pose), (0.5, 0))

    # ---------------------------------------------------------------- blocker

    blocker = Image(32, 96)
    blocker.rect(0, 0, 32, 96, IRON_DARK)
    blocker.rect(2, 2, 28, 92, IRON)
    for y0 in range(8, 96, 16):                      # rivets and bands
        blocker.rect(2, y0, 28, 2, IRON_DARK)
        for x0 in (5, 26):
            blocker.rect(x0, y0 + 5, 2, 2, IRON_LIGHT)
    for k in range(4):                               # a row of points on top: it is a barrier
        for j in range(6):
            for i in range(-(5 - j) // 2, (5 - j) // 2 + 1):
                blocker.set(4 + k * 8 + i, j, IRON_LIGHT)
    put("blocker", blocker, (0.5, 0))

    # ---------------------------------------------------------------- chain saw

    def saw(turn):
        img = Image(48, 48)
        for y in range(48):
            for x in range(48):
                dx, dy = x + 0.5 - 24, y + 0.5 - 24
                r, a = math.hypot(dx, dy), math.atan2(dy, dx) + turn
                tooth = 22 if (a * 12 / (2 * math.pi)) % 1 < 0.5 else 19
                if r < 3:
                    continue
                if r < 7:
                    img.set(x, y, IRON_DARK)
                elif r < 18:
                    img.set(x, y, shade(HOT, 1.1 - 0.4 * (dx + dy + 36) / 72))
                elif r < tooth:
                    img.set(x, y, HOT_LIGHT if r > tooth - 1.5 else (220, 210, 200))
        return img


    for i in range(3):
        put("saw_%d" % i, saw(i * 2 * math.pi / 36), (0.5, 0.5))
    rail = Image(128, 8)
    rail.rect(0, 0, 128, 8, IRON_DARK)
    rail.rect(0, 2, 128, 4, (40, 40, 50))
    put("saw_rail", rail, (0.5, 0.5))


    def lamp(lit):
        img = Image(16, 16)
        img.rect(3, 10, 10, 6, IRON_DARK)
        for y in range(10):
            for x in range(16):
                if (x - 7.5) ** 2 + (y - 8) ** 2 < 30:
                    img.set(x, y, (255, 90, 60) if lit else (90, 40, 40))
        img.set(6, 4, (255, 230, 200) if lit else (130, 70, 70))
        return img


    put("lamp_off", lamp(False), (0.5, 0))
    put("lamp_on", lamp(True), (0.5, 0))

    # ---------------------------------------------------------------- laser

    emitter = Image(24, 16)                           # drawn firing right; the map turns it
    emitter.rect(0, 0, 14, 16, IRON_DARK)
    emitter.rect(2, 2, 10, 12, IRON)
    emitter.rect(14, 4, 6, 8, IRON_DARK)
    emitter.rect(20, 5, 4, 6, (255, 80, 70))
    put("laser_emitter", emitter, (1, 0.5))          # its pivot is the muzzle, where the beam starts
    beam = Image(16, 8)
    for y in range(8):
        edge = abs(y - 3.5) / 4
        c = (255, 235, 225) if edge < 0.3 else (255, 60, 50) if edge < 0.7 else (200, 20, 30, 120)
        beam.rect(0, y, 16, 1, c)
    put("laser_beam", beam, (0, 0.5))                # drawn from the emitter outwards
    for i in range(2):
        spark = Image(16, 16)
        for k in range(8):
            a = k * math.pi / 4 + i * math.pi / 8
            for d in range(2 + (k + i) % 2 * 4, 8):
                spark.set(int(8 + math.cos(a) * d), int(8 + math.sin(a) * d), HOT_LIGHT if d < 5 else HOT)
        spark.rect(6, 6, 4, 4, (255, 255, 230))
        put("laser_spark_%d" % i, spark, (0.5, 0.5))

    # ---------------------------------------------------------------- lava tank and ball

    tank = Image(96, 32)
    tank.rect(0, 8, 96, 24, STONE_DARK)
    tank.rect(3, 8, 90, 21, STONE)
    for x0 in range(0, 96, 12):
        tank.rect(x0, 8, 1, 24, STONE_DARK)
    tank.rect(6, 8, 84, 8, LAVA)                     # the lava surface, bright and warm
    for x in range(6, 90):
        tank.set(x, 8 + int(1.5 + 1.5 * math.sin(x / 3)), LAVA_LIGHT)
    put("lava_tank", tank, (0.5, 0))


    def lava_ball(i):
        img = Image(24, 32)
        for y in range(32):
            for x in range(24):
                dx, dy = x + 0.5 - 12, y + 0.5 - 10
                if math.hypot(dx, dy) < 9:
                    img.set(x, y, LAVA_LIGHT if math.hypot(dx + 3, dy + 3) < 4 else LAVA)
                elif dy > 0 and abs(dx) < (36 - y - i * 3) / 3 and (x + y + i) % 3:
                    img.set(x, y, LAVA_DARK)          # the tail it drags behind it
        return img


    for i in range(2):
        put("lava_ball_%d" % i, lava_ball(i), (0.5, 0.69))

    # ---------------------------------------------------------------- pendulum

    arm = Image(8, 128)
    for y in range(0, 128, 8):                       # chain links, hanging from the pivot
        arm.rect(1, y, 6, 7, IRON)
        arm.rect(3, y + 2, 2, 3, (0, 0, 0, 0))
    put("pendulum_arm", arm, (0.5, 1))
    blade = Image(64, 32)
    for y in range(32):
        for x in range(64):
            dx, dy = x + 0.5 - 32, y + 0.5
            r = math.hypot(dx, dy)
            if 18 < r < 31 and y > 2:
                blade.set(x, y, (235, 225, 215) if r > 29 else shade(HOT, 1.0 - (r - 18) / 40))
    blade.rect(28, 0, 8, 10, IRON_DARK)
    put("pendulum_blade", blade, (0.5, 0.75))
    pivot = Image(16, 16)
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 < 40:
                pivot.set(x, y, IRON_DARK if (x - 7.5) ** 2 + (y - 7.5) ** 2 > 12 else IRON_LIGHT)
    put("pendulum_pivot", pivot, (0.5, 0.5))

    # ---------------------------------------------------------------- platforms

    def slab(top, body, dark, cracks, seed):
        img = Image(96, 16)
        r = random.Random(seed)
        img.rect(0, 0, 96, 16, dark)
        img.rect(1, 1, 94, 12, body)
        img.rect(1, 1, 94, 2, top)
        for x0 in range(0, 96, 24):
            img.rect(x0, 3, 1, 10, dark)
        for _ in range(cracks):                      # cracks that grow with the damage
            x, y = r.randrange(4, 92), r.randrange(2, 6)
            for _ in range(r.randrange(5, 10)):
                img.set(x, y, (0, 0, 0, 0) if cracks > 6 else dark)
                x += r.choice((-1, 0, 1))
                y += 1
        return img


    for i in range(4):
        put("crumble_%d" % i, slab((176, 160, 140), STONE, STONE_DARK, i * 4, 50 + i), (0.5, 1))
    plank = Image(96, 16)
    plank.rect(0, 0, 96, 16, WOOD_DARK)
    plank.rect(1, 1, 94, 11, WOOD)
    plank.rect(1, 1, 94, 2, (190, 140, 80))
    for x0 in (4, 88):
        plank.rect(x0, 4, 3, 3, IRON_LIGHT)
    plank.rect(0, 12, 96, 4, IRON_DARK)
    put("platform_moving", plank, (0.5, 1))
    liftp = Image(96, 16)
    liftp.rect(0, 0, 96, 16, IRON_DARK)
    liftp.rect(1, 1, 94, 11, IRON)
    liftp.rect(1, 1, 94, 2, IRON_LIGHT)
    for x0 in (10, 82):
        liftp.rect(x0 - 2, 3, 5, 5, IRON_DARK)   # where the chains hold it
    put("platform_chain", liftp, (0.5, 1))


    def chain(length_px, shift, width=8):
        img = Image(width, length_px)
        for y in range(-8, length_px, 8):
            yy = y + shift
            if (y // 8) % 2:
                img.rect(width // 2 - 1, yy, 2, 8, IRON_LIGHT)
            else:
                img.rect(1, yy, width - 2, 7, IRON)
                img.rect(3, yy + 2, width - 6, 3, (0, 0, 0, 0))
        return img


    for i in range(2):
        put("lift_chain_%d" % i, chain(384, i * 4), (0.5, 0))  # long enough to reach a room's ceiling
    for i in range(4):
        put("moving_chain_%d" % i, chain(192, i * 4, 16), (0.5, 0))

    atlas.save(os.path.join("Sprites", "mechanisms"))

    # ---------------------------------------------------------------- animations

    # The blocker's clips move its own object (and so its collider) with events, a quarter of a
    # unit a frame: three units in twelve frames, under a second. 0 is raised, -3 hidden.
    STEPS = 12


    def slide(start, end, loop=False):
        fr = []
        events = []
        for k in range(STEPS + 1):
            y = start + (end - start) * k / STEPS
            fr.append(frame("blocker", 0.07))
            events.append({"frame": k, "name": "ChangeLocalPositionY", "float": round(y, 4)})
        return {"loop": loop, "frames": fr, "events": events}


    artkit.write_animation("blocker", {
        "IdleRise": {"loop": False, "frames": [frame("blocker", 1.0)],
                     "events": [{"frame": 0, "name": "ChangeLocalPositionY", "float": 0}]},
        "IdleHide": {"loop": False, "frames": [frame("blocker", 1.0)],
                     "events": [{"frame": 0, "name": "ChangeLocalPositionY", "float": -3}]},
        "Rise": slide(-3, 0),
        "Hide": slide(0, -3),
    })
    artkit.write_animation("lever", {
        "Idle": {"loop": False, "frames": [frame("lever_left", 1.0)]},
        "IdleRight": {"loop": False, "frames": [frame("lever_right", 1.0)]},  # placed for a first throw to the left
        "MoveRight": {"loop": False, "frames": [frame("lever_left", 0.1), frame("lever_mid", 0.15), frame("lever_right", 1.0)]},
        "MoveLeft": {"loop": False, "frames": [frame("lever_right", 0.1), frame("lever_mid", 0.15), frame("lever_left", 1.0)]},
    })
    artkit.write_animation("chainsaw", {
        "Idle": {"loop": False, "frames": [frame("saw_0", 1.0)]},
        "TurnOn": {"loop": True, "frames": [frame("saw_%d" % i, 0.04) for i in range(3)]},
    })
    artkit.write_animation("saw_lamp", {
        "Idle": {"loop": False, "frames": [frame("lamp_off", 1.0)]},
        "GiveFeedback": {"loop": False, "frames": [frame("lamp_on", 0.12), frame("lamp_off", 0.12), frame("lamp_on", 0.12),
                                                    frame("lamp_off", 1.0)]},
    })
    artkit.write_animation("laser_spark", {"Idle": {"loop": True, "frames": [frame("laser_spark_%d" % i, 0.06) for i in range(2)]}})
    artkit.write_animation("lava_ball", {"Idle": {"loop": True, "frames": [frame("lava_ball_%d" % i, 0.1) for i in range(2)]}})
    artkit.write_animation("lift_chain", {"Idle": {"loop": True, "frames": [frame("lift_chain_%d" % i, 0.08) for i in range(2)]}})
    artkit.write_animation("moving_chain", {
        "MoveUp": {"loop": True, "frames": [frame("moving_chain_%d" % (3 - i), 0.06) for i in range(4)]},
        "MoveDown": {"loop": True, "frames": [frame("moving_chain_%d" % i, 0.06) for i in range(4)]},
    })

    # ---------------------------------------------------------------- sounds

    rate = 22050
    rnd = random.Random(17)
    # The lever: a ratchet of clicks and a clunk at the end.
    pull = []
    for i in range(int(rate * 0.35)):
        t = i / rate
        click = rnd.uniform(-1, 1) * math.exp(-((t * 40) % 1) * 12) * 0.4
        clunk = 0.6 * math.sin(2 * math.pi * 90 * t) * math.exp(-(t - 0.25) * 30) if t > 0.25 else 0
        pull.append(click + clunk)
    write_wav("lever_pull.wav", pull)
    # The blocker: a low grinding rumble of stone and iron for its second of travel.
    grind = []
    for i in range(int(rate * 0.9)):
        t = i / rate
        env = min(1, t * 10) * min(1, (0.9 - t) * 8)
        grind.append(env * (0.35 * math.sin(2 * math.pi * 55 * t) + 0.25 * rnd.uniform(-1, 1) * (0.5 + 0.5 * math.sin(t * 70))))
    write_wav("blocker_move.wav", grind)
    # The saw: a buzzing whine that loops without a seam (whole cycles in half a second).
    buzz = []
    for i in range(int(rate * 0.5)):
        t = i / rate
        buzz.append(0.25 * (math.sin(2 * math.pi * 220 * t) + 0.5 * math.sin(2 * math.pi * 440 * t))
                    * (0.7 + 0.3 * math.sin(2 * math.pi * 16 * t)) + 0.08 * rnd.uniform(-1, 1))
    write_wav("chainsaw_loop.wav", buzz)
    # The laser: a steady electric hum, also seamless.
    hum = [0.2 * math.sin(2 * math.pi * 120 * i / rate) + 0.1 * math.sin(2 * math.pi * 360 * i / rate)
           + 0.05 * math.sin(2 * math.pi * 1200 * i / rate) * math.sin(2 * math.pi * 4 * i / rate)
           for i in range(int(rate * 0.5))]
    write_wav("laser_hum.wav", hum)
    print("mechanism art and sounds written to", artkit.OUT)


if __name__ == "__main__":
    artkit.begin(__doc__)
    main()
