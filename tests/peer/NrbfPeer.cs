// The other side of our save files: the platform's own binary serialiser, with the game's
// records declared as the game declares them. Built as Assembly-CSharp.exe so that its
// library name is the game's.
//   mono Assembly-CSharp.exe write DIR    writes one file per root type into DIR
//   mono Assembly-CSharp.exe read FILE    prints the file's root: its type and values
using System;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum SceneId { MainScreen = 0, Floor1 = 1, Floor2 = 2, Floor3 = 3, Floor7 = 7, Floor15 = 15 }

[Serializable]
public class SerializableVector3 {
    private float x, y, z;
    public SerializableVector3(float x, float y, float z) { this.x = x; this.y = y; this.z = z; }
    public override string ToString() { return "(" + F(x) + "," + F(y) + "," + F(z) + ")"; }
    static string F(float v) { return v.ToString("R", System.Globalization.CultureInfo.InvariantCulture); }
}

[Serializable]
public class GameData {
    public float timePlaying;
    public int score;
    public int deathsNumber;
    public SceneId currentSceneId = SceneId.Floor1;
}

[Serializable]
public class HeroData {
    public int gold;
    public int health;
    public SerializableVector3 currentPosition;
}

[Serializable]
public class SceneData { }

[Serializable]
public class DoorData {
    public bool isClosed;
}

public static class Peer {
    static void Write(string path, object o) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, o);
    }

    static string Describe(object o) {
        var inv = System.Globalization.CultureInfo.InvariantCulture;
        if (o is GameData) {
            var g = (GameData)o;
            return "GameData " + g.timePlaying.ToString("R", inv) + " " + g.score + " " + g.deathsNumber + " " + g.currentSceneId;
        }
        if (o is HeroData) {
            var h = (HeroData)o;
            return "HeroData " + h.gold + " " + h.health + " " + (h.currentPosition == null ? "null" : h.currentPosition.ToString());
        }
        if (o is DoorData) return "DoorData " + ((DoorData)o).isClosed;
        if (o is SceneData) return "SceneData";
        if (o is float) return "Single " + ((float)o).ToString("R", inv);
        return o.GetType().Name + " " + o;
    }

    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write") {
            string d = args[1];
            Write(Path.Combine(d, "int.dat"), 42);
            Write(Path.Combine(d, "single.dat"), 12.5f);
            Write(Path.Combine(d, "scene.dat"), SceneId.Floor7);
            var g = new GameData();
            g.timePlaying = 61.25f; g.score = 1200; g.deathsNumber = 3; g.currentSceneId = SceneId.Floor3;
            Write(Path.Combine(d, "gamedata.dat"), g);
            var h = new HeroData();
            h.gold = 77; h.health = 15; h.currentPosition = new SerializableVector3(1.5f, -2f, 0f);
            Write(Path.Combine(d, "herodata.dat"), h);
            Write(Path.Combine(d, "scenedata.dat"), new SceneData());
            var door = new DoorData(); door.isClosed = true;
            Write(Path.Combine(d, "doordata.dat"), door);
            return 0;
        }
        if (args.Length == 2 && args[0] == "read") {
            try {
                using (var f = File.OpenRead(args[1])) Console.WriteLine(Describe(new BinaryFormatter().Deserialize(f)));
                return 0;
            } catch (Exception e) {
                Console.WriteLine("ERROR " + e.GetType().Name + ": " + e.Message);
                return 2;
            }
        }
        Console.Error.WriteLine("usage: write DIR | read FILE");
        return 1;
    }
}
