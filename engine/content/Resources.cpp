/*
 * Finds templates by resource path, keeps their parsed JSON, and builds object trees from them.
 * Two tables last between calls: parsed templates, and paths whose build failed. Building runs in
 * a fixed order: create the tree, place its root, resolve references, then either keep the whole
 * tree or destroy it.
 */
#include "engine/content/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// 64 shifted by 20 bits is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t MaxContentFileBytes = 64u << 20;

std::map<std::string, std::shared_ptr<const Json>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Json>> cache;
    return cache;
}
// Templates that failed to build: their errors were logged once and are not repeated.
std::set<std::string>& Failed() {
    static std::set<std::string> failed;
    return failed;
}
}  // namespace

// Uses only its arguments and locals. Scene parsing is meant to run on a worker thread and calls
// this, so keep it away from the two tables, which have no lock.
std::optional<Json> ReadJsonFile(const std::string& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file + ": cannot be opened";
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure; without the clamp to 0 the cast would turn that into a huge size.
    auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (size > MaxContentFileBytes) {
        if (error) *error = file + ": too large for a content file";
        return std::nullopt;
    }
    in.seekg(0);
    std::string text(size, '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    std::string why;
    std::optional<Json> j = ParseJsonText(text, &why);
    if (!j && error) *error = file + ": " + why;
    return j;
}

bool Resources::Exists(const std::string& resourcePath) {
    return ContentPaths::IsSafeRelative(resourcePath) &&
           ContentPaths::FileExists(ContentPaths::TemplateFile(resourcePath));
}

// Only successes are kept, so a failed load is tried afresh next time. A kept template is returned
// without looking at the disk, so edits show only after ClearCache.
std::shared_ptr<const Json> Resources::LoadTemplate(const std::string& resourcePath, std::string* error) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    if (!ContentPaths::IsSafeRelative(resourcePath)) {
        if (error) *error = "not a resource path: " + ShortText(resourcePath, 160);
        return nullptr;
    }
    std::string file = ContentPaths::TemplateFile(resourcePath);
    if (!ContentPaths::FileExists(file)) {
        if (error) *error = "there is no template at resource path \"" + ShortText(resourcePath, 160) + "\" (" + ShortText(file, 200) + ")";
        return nullptr;
    }
    std::optional<Json> j = ReadJsonFile(file, error);
    if (!j) return nullptr;
    if (!j->is_object()) {
        if (error) *error = file + ": a template is one object entry";
        return nullptr;
    }
    auto shared = std::make_shared<const Json>(std::move(*j));
    cache[resourcePath] = shared;
    return shared;
}

GameObject* Resources::Instantiate(const std::string& resourcePath, Vector3 position, Vector3 eulerDegrees,
                                   Transform* parent) {
    if (Failed().count(resourcePath)) return nullptr;
    World& world = World::Current();
    GameObject* root = nullptr;
    {
        // This block closes before the return, so the construction scope has ended when the caller
        // receives the root.
        World::ConstructionScope scope(world);
        ContentBuild build(world, nullptr);
        root = build.BuildTemplate(resourcePath, parent, "", resourcePath);
        if (root) {
            root->transform()->SetPosition(position);
            root->transform()->SetRotation(Quaternion::Euler(eulerDegrees));
            root->transform()->hasChanged = false;
        }
        build.ResolveDeferred();
        // Checked after resolving, because a reference to a missing object is only reported there.
        // A single error rejects the whole tree.
        if (!build.errors().empty()) {
            build.LogErrors();
            Failed().insert(resourcePath);
            if (root) world.Destroy(root);  // never woken: the scope skips it
            root = nullptr;
        }
    }
    return root;
}

// Forgetting failures too lets a repaired template be built again. Templates already handed out
// stay alive through their shared pointers.
void Resources::ClearCache() {
    Cache().clear();
    Failed().clear();
}

}  // namespace engine
