"""What the floor scripts share: custom properties in the level editor's form, and writing a
floor of the tower's tile set, with its background, decorations, ground and objects, as a
level-editor JSON map under content/Scenes/."""
import json
import os


def props(**kv):
    types = {bool: "bool", int: "int", float: "float", str: "string"}
    return [{"name": k, "type": types[type(v)], "value": v} for k, v in kv.items()]


def write_floor(name, width, height, background, decorations, ground, objects, notes):
    """`notes` are the map's own properties (props(...)), such as a room's comment."""
    def tiles(layer_id, layer_name, data, properties):
        return {"id": layer_id, "name": layer_name, "type": "tilelayer", "width": width, "height": height,
                "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data, "properties": properties}

    tmj = {
        "compressionlevel": -1, "height": height, "width": width, "infinite": False, "orientation": "orthogonal",
        "renderorder": "right-down", "tiledversion": "1.8.2", "version": "1.8", "type": "map",
        "tilewidth": 32, "tileheight": 32, "nextlayerid": 5, "nextobjectid": len(objects) + 1,
        "tilesets": [{"firstgid": 1, "name": "tower", "image": "../Tiles/tower.png", "imagewidth": 224,
                      "imageheight": 32, "tilewidth": 32, "tileheight": 32, "columns": 7, "tilecount": 7,
                      "margin": 0, "spacing": 0}],
        "layers": [
            tiles(1, "Background", background, props(sortingLayer="Background")),
            tiles(4, "Decorations", decorations, props(sortingLayer="Background")),
            tiles(2, "Ground", ground, props(collision=True, layer="Ground", tag="Ground", sortingLayer="Ground")),
            {"id": 3, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "opacity": 1,
             "visible": True, "x": 0, "y": 0, "objects": objects, "properties": notes},
        ],
    }
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Scenes", name + ".tmj")
    with open(path, "w") as f:
        json.dump(tmj, f, separators=(",", ":"))
    print("wrote", os.path.normpath(path))
