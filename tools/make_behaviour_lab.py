#!/usr/bin/env python3
"""Writes content/Scenes/BehaviourLab.tmj and the lab's enemy templates under
content/Resources/Enemies/Lab/: the designers' reference floor, one long hall of pens, each
showing one shared enemy behaviour with a placeholder enemy (art: tools/generate_lab_art.py).
Walk right through the pens (they are two tiles high: jump over); run with --debug-overlay to
read each enemy's state, senses and probes.

    python3 tools/make_behaviour_lab.py
    build/<yours>/app/nightspire --scene BehaviourLab --debug-overlay

Adding a pen: write a function that takes a Pen and places what it shows with the Pen's
helpers (positions are in tiles from the pen's left wall and up from the floor), give it its
own template(s) with lab_enemy(), and append it to PENS. Pens are ten tiles wide; a pen that
needs more says so with `width`."""
import json
import math
import os

from tiled_map import props, write_floor

EMPTY, TOP, BRICK, WALL, WINDOW, PILLAR, TORCH, LADDER = 0, 1, 2, 3, 4, 5, 6, 7
H = 16
FLOOR_ROW = 11  # the floor line is y = -11
PEN_W = 10
LEAD_IN = 6  # the hero's start, left of the first pen
RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Resources")


# ---------------------------------------------------------------- templates

def _probe(name, x, y, kind, mask, **fields):
    f = {"layerCheckerType": kind, "targetLayerMask": mask}
    f.update(fields)
    return {"name": name, "position": [x, y], "components": [{"type": "LayerChecker", "fields": f}]}


WALKER_PROBES = [
    _probe("EdgeFront", 0.45, 0.35, "Ray", ["Ground", "Platform"], angle=270, distance=0.75),
    _probe("EdgeBack", -0.45, 0.35, "Ray", ["Ground", "Platform"], angle=270, distance=0.75),
    _probe("FootFront", 0.3, 0.05, "Ray", ["Ground", "Platform"], angle=270, distance=0.15),
    _probe("FootBack", -0.3, 0.05, "Ray", ["Ground", "Platform"], angle=270, distance=0.15),
    _probe("WallFront", 0, 0.35, "Ray", ["Ground"], angle=0, distance=0.5),
    _probe("WallBack", 0, 0.35, "Ray", ["Ground"], angle=180, distance=0.5),
    _probe("BlockFront", 0.5, 0.35, "Square", ["Ground"], size=[0.2, 0.5]),
    _probe("BlockBack", -0.5, 0.35, "Square", ["Ground"], size=[0.2, 0.5]),
    _probe("LadderUp", 0, 0.7, "Circle", ["Ladder"], distance=0.2),
    _probe("LadderDown", 0, 0.05, "Circle", ["Ladder"], distance=0.2),
]
WALKER_FIELDS = {
    "groundCheckerA": "Probes/EdgeBack", "groundCheckerB": "Probes/EdgeFront",
    "footCheckerA": "Probes/FootBack", "footCheckerB": "Probes/FootFront",
    "wallCheckerA": "Probes/WallBack", "wallCheckerB": "Probes/WallFront",
    "blockCheckerA": "Probes/BlockBack", "blockCheckerB": "Probes/BlockFront",
    "ladderCheckerUp": "Probes/LadderUp", "ladderCheckerDown": "Probes/LadderDown",
}


def lab_enemy(name, sprite, state, records=None, flies=False, friction=0.0, vision=None, fields=None,
              components=None):
    """Writes Enemies/Lab/<name>.json: a lab enemy showing `state`, tuned by `records`
    ({"chasePlayerStateData": {...}}), with its own figure from the lab atlas. `vision` is
    (width, height, ahead) of the box it sees the hero in, for the pens that wait for sight."""
    controller = {"health": 2, "takingDamageDuration": 0.2, "damageFeedbackEffect": "Sprite",
                  "dieEffect": "Effects/BloodBurst", "labState": state,
                  "idleEnemyStateData": {"exitTime": 1}, "showOverlay": True}
    probes = []
    if vision:
        # Only the pens that wait for the hero look for it: the pen's width, so it sees the hero inside.
        controller["playerVisionChecker"] = "Probes/Vision"
        w, h, ahead = vision
        probes.append(_probe("Vision", ahead, h / 2 - (h / 2 if flies else 0), "Square", ["Player"], size=[w, h]))
    if flies:
        controller["enemyType"] = "Flying"
        body = [{"type": "Rigidbody2D", "fields": {"mass": 1, "gravityScale": 0, "freezeRotation": True}},
                {"type": "CircleCollider2D", "fields": {"radius": 0.35, "friction": 0}}]
    else:
        controller.update(WALKER_FIELDS)
        probes = WALKER_PROBES + probes
        body = [{"type": "Rigidbody2D", "fields": {"mass": 1, "gravityScale": 1, "freezeRotation": True}},
                {"type": "BoxCollider2D", "fields": {"size": [0.7, 0.7], "offset": [0, 0.35], "friction": friction}}]
    controller.update(records or {})
    controller.update(fields or {})
    template = {
        "name": name, "tag": "Enemy", "layer": "Enemy",
        "components": body + [{"type": "EnemyAgentPlatformer2D"},
                              {"type": "BehaviourLabController", "fields": controller}] + (components or []),
        "children": [
            {"name": "Sprite", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "Sprites/lab.png#" + sprite, "sortingLayerName": "Enemy"}},
                {"type": "DamageFeedbackEffect", "fields": {"shakeSpeed": 70, "factorX": 0.08}}]},
            {"name": "Probes", "children": probes},
        ],
    }
    _write_template(name, template)
    return "Enemies/Lab/" + name


def _write_template(name, template):
    path = os.path.join(RESOURCES, "Enemies", "Lab", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(template, f, indent=1)
        f.write("\n")


def route_template(name, points):
    """A way-point route: its children's positions, relative to where it is placed."""
    _write_template(name, {"name": name, "components": [{"type": "WayPointManager"}],
                           "children": [{"name": "Point%d" % (i + 1), "position": list(p)}
                                        for i, p in enumerate(points)]})
    return "Enemies/Lab/" + name


# ---------------------------------------------------------------- the hall and its pens

class Pen:
    """One pen: x0 is its left wall's column; helpers take tiles from there and up from the floor."""

    def __init__(self, lab, x0, width):
        self.lab, self.x0, self.width = lab, x0, width

    def at(self, dx, dy):
        return self.x0 + dx, -FLOOR_ROW + dy

    def place(self, name, kind, dx, dy, properties=None):
        x, y = self.at(dx, dy)
        return self.lab.place(name, kind, x, y, properties)

    def enemy(self, name, template, dx, dy=0.0, properties=None):
        return self.place(name, template, dx, dy, properties)

    def solid(self, dx0, dx1, height):
        """Raises a block of tiles from the floor: columns dx0..dx1, `height` tiles high."""
        self.lab.carve(self.x0 + dx0, FLOOR_ROW - height, self.x0 + dx1, FLOOR_ROW - 1, True)

    def pit(self, dx0, dx1, depth=1):
        self.lab.carve(self.x0 + dx0, FLOOR_ROW, self.x0 + dx1, FLOOR_ROW + depth - 1)

    def ladder(self, name, dx, bottom, top):
        """A ladder on column dx, from `bottom` to `top` units above the floor."""
        for row in range(FLOOR_ROW - math.ceil(top), FLOOR_ROW - math.floor(bottom)):
            self.lab.ladder_tiles.add((self.x0 + dx, row))
        self.place(name, "World/Ladder", dx + 0.5, bottom,
                   [{"name": "BoxCollider2D.size", "type": "string", "value": "[1, %g]" % (top - bottom)},
                    {"name": "BoxCollider2D.offset", "type": "string", "value": "[0, %g]" % ((top - bottom) / 2)}])

    def note(self, text):
        self.lab.notes["comment_%s" % self.lab.current] = text


class Lab:
    def __init__(self):
        self.objects, self.notes, self.solid_cells, self.cleared = [], {}, set(), set()
        self.ladder_tiles = set()
        self.current = ""

    def place(self, name, kind, x, y, properties=None):
        oid = len(self.objects) + 1
        self.objects.append({"id": oid, "name": name, "type": kind, "x": x * 32, "y": -y * 32, "width": 0,
                             "height": 0, "point": True, "rotation": 0, "visible": True,
                             "properties": properties or []})
        return oid

    def carve(self, x0, y0, x1, y1, value=False):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                (self.solid_cells.add if value else self.cleared.add)((x, y))
                (self.cleared.discard if value else self.solid_cells.discard)((x, y))


# Each pen function shows one behaviour. Templates carry the tuning; the map only places.

def pen_idle(pen):
    pen.enemy("Idle", lab_enemy("LabIdle", "idle", "IdleEnemyState"), 5)
    pen.note("Idle: stands; the agent keeps whatever travel it had.")


def pen_patrol(pen):
    pen.place("PatrolRoute", route_template("PatrolRoute", [(-3, 0), (3, 0)]), 5, 0)
    pen.enemy("Patrol", lab_enemy("LabPatrol", "patrol", "PatrolState", {
        "patrolStateData": {"moveSpeed": 2, "changePositionDelay": 1}}), 5,
        properties=[{"name": "BehaviourLabController.patrolStateData.wayPointManager", "type": "object",
                     "value": pen.lab.objects[-1]["id"]}])
    pen.note("Patrol: walks between the two points of its route, resting a second within 1.2 of each.")


def pen_walk(pen):
    pen.enemy("WalkOnGround", lab_enemy("LabWalk", "walk", "WalkOnGroundState", {
        "walkOnGroundStateData": {"speed": 2}}), 3)
    pen.note("Walk on ground: back and forth, turning at the pen's walls.")


def pen_walk_one_way(pen):
    pen.enemy("WalkInOneDirection", lab_enemy("LabWalkOneWay", "walk_one_way", "WalkInOneDirectionEnemyState"), 5)
    pen.note("Walk in one direction: plays its walk clip and moves nothing (the travel is the caller's).")


def pen_hop(pen):
    # The step stands clear of the walls: a hop off its top must not carry over them.
    pen.solid(4, 5, 1)
    pen.enemy("Hopper", lab_enemy("LabHopper", "hopper", "MoveJumpingOnGroundState", {
        "moveJumpingOnGroundStateData": {"speed": 1.5, "jumpForce": 5}}, friction=0.8), 2)
    pen.note("Hop: a hop at most every 2 s, onto the step and off it, turning at walls and edges.")


def pen_roll(pen):
    pen.enemy("Roller", lab_enemy("LabRoller", "roller", "RollOnGroundState", {
        "rollOnGroundStateData": {"speed": 2, "rollingSpeed": 360, "exitTime": 3}}, fields={"returnToStart": True}), 2)
    pen.note("Roll: rolls along its facing, spinning; set back after 3 s.")


def pen_crouch(pen):
    pen.enemy("Crouch", lab_enemy("LabCrouch", "crouch", "CrouchEnemyState", {
        "crouchEnemyStateData": {"exitTime": 2}}), 3)
    pen.enemy("CrouchAttack", lab_enemy("LabCrouchAttack", "crouch_attack", "CrouchAttackEnemyState", {
        "crouchAttackEnemyStateData": {"exitTime": 2}}), 7)
    pen.note("Crouch and crouch attack: the posture is the start clip, the end the exit time.")


def pen_look(pen):
    pen.enemy("LookAtPlayer", lab_enemy("LabLook", "look", "LookAtPlayerState"), 5)
    pen.note("Look at the hero: turns to face the hero wherever it goes.")


def pen_attack(pen):
    pen.enemy("Attack", lab_enemy("LabAttack", "attack", "EnemyAttackState", {
        "enemyAttackStateData": {"canLunge": True, "canLookAtPlayer": True, "impulseForce": 4, "lungeDelay": 1,
                                 "lungeDuration": 0.4, "shakeSpeed": 60}}, friction=0.8,
        fields={"returnToStart": True}), 3)
    pen.note("Attack: shakes for its lunge delay, lunges, recovers 2 s and finishes; set back between runs.")


def pen_lance(pen):
    pen.enemy("LanceKnight", lab_enemy("LabLance", "lance", "LanceKnightAttackState", {
        "lanceKnightAttackStateData": {"shiftDistance": 2, "impulseForce": 5, "speed": 2},
        "idleEnemyStateData": {"exitTime": 1.5}}, friction=0.8, fields={"returnToStart": True}), 6)
    pen.note("Lance attack: backs off two units from the hero, then lunges with its shield down.")


def pen_climb_wall(pen):
    pen.solid(5, 7, 2)
    pen.enemy("ClimbWall", lab_enemy("LabClimber", "climber", "ClimbWallState", {
        "climbWallStateData": {"climbSpeed": 1.5, "finishClimbDuration": 0.6}},
        fields={"returnToStart": True}), 4.5)
    pen.note("Climb a wall: straight up the block's face and over its top; set back between runs.")


def pen_fish(pen):
    pen.pit(2, 7, 1)
    pen.enemy("Fish", lab_enemy("LabFish", "fish", "FishJumpState", {
        "fishJumpStateData": {"jumpForce": 9}, "idleEnemyStateData": {"exitTime": 1.5}}), 5, -1)
    pen.note("Fish jump: leaps straight up out of its pool and finishes when it is down again.")


CHASE = {"speed": 3, "giveUpOutOfSightTime": 2}


# A chaser looks both ways: one that gave up facing away still sees the hero come back.
def chaser(name, sprite, chase, vision=(12, 4, 0), **kw):
    data = dict(CHASE)
    data.update(chase)
    return lab_enemy(name, sprite, "ChasePlayerState", {"chasePlayerStateData": data},
                     fields={"waitForSight": True}, vision=vision, **kw)


def pen_chase_gap(pen):
    pen.pit(4, 5, 1)
    # A jump of (4, 5) carries about four units and rises less than the pen's walls.
    pen.enemy("ChaseJumper", chaser("LabChaseGap", "chaser_gap", {
        "canJump": True, "jumpForce": [4, 5], "jumpDuration": 1}), 2)
    pen.note("Chase over a gap of two: it jumps it towards the hero's side.")


def pen_chase_wide_gap(pen):
    # Deeper than a chaser's jump may drop, with a ladder for the hero to climb out.
    pen.pit(2, 7, 4)
    pen.ladder("PitLadder", 7, -4, 1)
    pen.enemy("ChaseWaiter", chaser("LabChaseWideGap", "chaser_gap_wide", {
        "canJump": True, "jumpForce": [4, 5], "jumpDuration": 1}), 1)
    pen.note("Chase at a deep gap of six: beyond its jump, so it waits at the edge.")


def pen_chase_ladder(pen):
    pen.solid(5, 8, 2)
    pen.ladder("ChaseLadder", 4, 0.4, 3)
    pen.enemy("ChaseClimber", chaser("LabChaseLadder", "chaser_ladder", {
        "canClimbLadders": True, "climbSpeed": 2}, vision=(12, 6, 0)), 2)
    pen.note("Chase by ladder: jump onto the block and it climbs up to you; jump down and it climbs down.")


def pen_chase_wall(pen):
    pen.solid(5, 5, 2)
    pen.enemy("ChaseBlocked", chaser("LabChaseWall", "chaser_wall", {}), 2)
    pen.note("Chase to a wall: a chaser with no jump and no climb stands at the wall until the way clears.")


def pen_chase_climb(pen):
    pen.solid(5, 5, 2)
    pen.enemy("ChaseWallClimber", chaser("LabChaseClimb", "chaser_climb", {"canClimb": True, "climbSpeed": 2}), 2)
    pen.note("Chase up a wall: climbs the wall and steps over its top.")


def pen_chase_flying(pen):
    pen.enemy("ChaseFlyer", chaser("LabChaseFlying", "chaser_flying", {"exitTime": 5}, flies=True,
                                   vision=(9, 9, 0)), 5, 4)
    pen.note("Flying chase: pursues in both axes, never finishes by distance; gives up 2 s after losing sight.")


def pen_sine(pen):
    pen.enemy("FlySin", lab_enemy("LabSine", "sine", "FlySinState", {
        "flySinStateData": {"speed": 2, "period": 3, "amplitude": 1.5, "exitTime": 3},
        "idleEnemyStateData": {"exitTime": 0.5}}, flies=True, fields={"returnToStart": True}), 2, 4)
    pen.note("Sine flight: ahead at 2 with a bob of period 2 pi / 3 s; set back every 3 s.")


def pen_homing(pen):
    pen.enemy("FlyToPlayer", lab_enemy("LabHoming", "homing", "FlyToPlayerState", {
        "flyToPlayerStateData": {"speed": 2, "exitTime": 4}}, flies=True, vision=(9, 9, 0),
        fields={"waitForSight": True, "returnToStart": True}), 5, 4.5)
    pen.note("Homing flight: follows the hero while it is in the pen; set back after 4 s.")


def pen_diver(pen):
    pen.enemy("Diver", lab_enemy("LabDiver", "diver", "ParabolicLungeFlyState", {
        "parabolicLungeFlyStateData": {"impulseForceX": 2.5, "impulseForceY": 3, "exitTime": 1.8}},
        flies=True, fields={"returnToStart": True}), 1.5, 5)
    pen.note("Diving lunge: swoops down to the hero's height and climbs on forward; set back after 1.8 s.")


def pen_route(pen):
    pen.place("FlightRoute", route_template("FlightRoute", [(-3, 0), (3, 0), (3, 3), (-3, 3)]), 5, 2)
    route_id = pen.lab.objects[-1]["id"]
    pen.enemy("FollowWayPoints", lab_enemy("LabRoute", "route", "FollowWayPointsState", {
        "followWayPointsStateData": {"movementSpeed": 2.5}}, flies=True), 2, 2,
        properties=[{"name": "BehaviourLabController.wayPointManager", "type": "object", "value": route_id}])
    pen.note("Way points: loops round its four points for ever.")


def pen_travel(pen):
    x, y = pen.at(8, 5)
    pen.enemy("MoveToPosition", lab_enemy("LabTraveller", "traveller", "MoveToPositionState", {
        "moveToPositionStateData": {"speed": 2}}, flies=True, fields={"returnToStart": True}), 2, 2,
        properties=[{"name": "BehaviourLabController.moveToPositionStateData.targetPosition", "type": "string",
                     "value": json.dumps([x, y])}])
    pen.note("Travel to a point: flies to the pen's upper right and finishes within 0.2 of it.")


def pen_spawn_state(pen):
    pen.enemy("SpawnState", lab_enemy("LabSpawn", "spawn", "SpawnEnemyState", {
        "spawnEnemyStateData": {"exitTime": 1.5}}), 5)
    pen.note("Spawn state: only its start clip, sound and exit time, as a zombie rising before it walks.")


def pen_activator(pen):
    sleeper = lab_enemy("LabSleeper", "sleeper", "WalkOnGroundState", {"walkOnGroundStateData": {"speed": 1.5}})
    pen.enemy("SleeperStays", sleeper, 3)
    pen.enemy("SleeperGoes", sleeper, 7, properties=[
        {"name": "BehaviourLabController.destroyOutOfScene", "type": "bool", "value": True}])
    _write_template("ActivatorZone", {"name": "ActivatorZone", "components": [
        {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [8, 4], "offset": [0, 2]}},
        {"type": "EnemyActivatorController"}]})
    pen.place("ActivatorZone", "Enemies/Lab/ActivatorZone", 5, 0, [
        {"name": "EnemyActivatorController.enemies", "type": "string", "value": json.dumps(["SleeperStays", "SleeperGoes"])}])
    pen.note("Activator: its two walkers sleep until the hero comes in and sleep again when it leaves; "
             "the right one is destroyed then (destroyOutOfScene).")


def pen_spawner(pen):
    spawned = lab_enemy("LabSpawned", "spawned", "WalkOnGroundState", {"walkOnGroundStateData": {"speed": 1.5},
                                                                    "showOverlay": False},
                        components=[{"type": "AutoDestroy", "fields": {"destructionDelay": 9}}])
    _write_template("Spawner", {"name": "Spawner", "components": [
        {"type": "EnemySpawnerController", "fields": {"activatorChecker": "Area", "enemyToSpawn": spawned,
                                                      "spawnDelay": 3}}],
        "children": [_probe("Area", 0, 2, "Square", ["Player"], size=[8, 4])]})
    pen.place("Spawner", "Enemies/Lab/Spawner", 5, 0.05)
    pen.note("Spawner: one walker every 3 s while the hero is in the pen (each lasts 9 s); leaving stops it.")


def pen_sway(pen):
    pen.enemy("WaveSway", lab_enemy("LabSway", "sway", "IdleEnemyState", flies=True, components=[
        {"type": "EnemyWaveStaticMovement", "fields": {"moveSpeed": 2, "amplitude": 0.6, "useRigidBody": True,
                                                       "enabled": True}}]), 5, 4)
    pen.note("Wave sway: a flyer's slow vertical cosine sway, by its body's velocity.")


# ---------------------------------------------------------------- the spell launchers' pens
# One stand-in caster per launcher (templates under Spells/, art: tools/generate_projectile_art.py),
# casting every two seconds at a straw dummy, so each trajectory is seen and can be walked into.

def _caster_tuning(component, **fields):
    return [{"name": "%s.%s" % (component, k), "type": "float", "value": float(v)} for k, v in fields.items()]


def _aimed_at(dummy_id, aimed=False):
    p = [{"name": "RepeatingSpellCaster.aimTarget", "type": "object", "value": dummy_id}]
    if aimed:
        p.append({"name": "RepeatingSpellCaster.aimedCast", "type": "bool", "value": True})
    return p


def _ledge(pen, dx0, dx1, height):
    """A floating ledge one tile thick, its top `height` above the floor: the hero walks under it."""
    pen.lab.carve(pen.x0 + dx0, FLOOR_ROW - height, pen.x0 + dx1, FLOOR_ROW - height, True)


def pen_launcher_arc(pen):
    pen.place("ArcDummy", "Spells/TrainingDummy", 7, 0)
    pen.place("ArcCaster", "Spells/ArcCaster", 2, 0, _caster_tuning("ParabolicSpellLauncher", force=7, angle=55))
    pen.note("Parabolic launcher: axes thrown at 55 degrees over the floor onto the dummy.")


def pen_launcher_fire(pen):
    pen.place("FireDummy", "Spells/TrainingDummy", 7, 0)
    pen.place("FireCaster", "Spells/FireCaster", 2, 0)
    pen.note("Fire launcher: fireballs thrown flat to the facing side with a little lift.")


def pen_launcher_aimed(pen):
    _ledge(pen, 1, 1, 5)  # one tile: the spell leaves clear of its edge
    dummy = pen.place("AimedDummy", "Spells/TrainingDummy", 7, 0)
    pen.place("AimedCaster", "Spells/AimedCaster", 1.5, 5, _aimed_at(dummy, aimed=True))
    pen.note("Player-chaser launcher: the aimed cast, magic balls from the ledge along the unit vector to the dummy.")


def pen_launcher_chaser(pen):
    _ledge(pen, 1, 1, 5)
    dummy = pen.place("ChaserDummy", "Spells/TrainingDummy", 7, 0)
    pen.place("ChaserCaster", "Spells/ChaserCaster", 1.5, 5, _aimed_at(dummy))
    pen.note("Target-chaser launcher: pointed at its dummy, it launches rolling stones at it that roll the rest.")


def pen_launcher_web(pen):
    pen.place("WebDummy", "Spells/TrainingDummy", 5, 0)
    # Hung from the ceiling, upside down: its launch point is then half a unit left of its foot.
    pen.place("WebCaster", "Spells/WebCaster", 5.5, FLOOR_ROW - 1)
    pen.lab.objects[-1]["rotation"] = 180
    pen.note("Web launcher: webs dropped straight down from the ceiling.")


PENS = [pen_idle, pen_patrol, pen_walk, pen_walk_one_way, pen_hop, pen_roll, pen_crouch, pen_look, pen_attack,
        pen_lance, pen_climb_wall, pen_fish, pen_chase_gap, pen_chase_wide_gap, pen_chase_ladder, pen_chase_wall,
        pen_chase_climb, pen_chase_flying, pen_sine, pen_homing, pen_diver, pen_route, pen_travel,
        pen_spawn_state, pen_activator, pen_spawner, pen_sway,
        pen_launcher_arc, pen_launcher_fire, pen_launcher_aimed, pen_launcher_chaser, pen_launcher_web]


def build():
    lab = Lab()
    x = LEAD_IN
    pens = []
    for pen_fn in PENS:
        width = getattr(pen_fn, "width", PEN_W)
        pens.append((pen_fn, Pen(lab, x, width)))
        x += width
    W = x + LEAD_IN
    floor_y = -FLOOR_ROW
    lab.place("Hero", "Player/Hero", 3, floor_y)
    lab.place("Main Camera", "Game/MainCamera", 10, floor_y + 4.6)
    rect = json.dumps({"boundaryX": {"min": 0, "max": W}, "boundaryY": {"min": 0, "max": H}})
    lab.place("Lab", "World/Room", 0, -H, props(boundaryData=rect))
    for pen_fn, pen in pens:
        lab.current = pen_fn.__name__[4:]
        # The pen's left wall: two tiles high, low enough for the hero to jump.
        lab.carve(pen.x0, FLOOR_ROW - 2, pen.x0, FLOOR_ROW - 1, True)
        pen_fn(pen)
    lab.carve(x, FLOOR_ROW - 2, x, FLOOR_ROW - 1, True)

    ground, background, decorations = [], [], []
    for y in range(H):
        for xx in range(W):
            solid = (y >= FLOOR_ROW or y < 1 or xx < 1 or xx >= W - 1 or (xx, y) in lab.solid_cells) \
                and (xx, y) not in lab.cleared
            if solid:
                above = y > 0 and ((xx, y - 1) in lab.cleared or not (
                    y - 1 >= FLOOR_ROW or y - 1 < 1 or xx < 1 or xx >= W - 1 or (xx, y - 1) in lab.solid_cells))
                ground.append(TOP if above else BRICK)
                background.append(EMPTY)
            else:
                ground.append(EMPTY)
                background.append(WALL)
            decorations.append(LADDER if (xx, y) in lab.ladder_tiles else EMPTY)
    notes = {"comment_Lab": "The designers' reference: one pen per shared enemy behaviour. Not a floor of the tower."}
    notes.update(lab.notes)
    write_floor("BehaviourLab", W, H, background, decorations, ground, lab.objects, props(**notes))


if __name__ == "__main__":
    build()
