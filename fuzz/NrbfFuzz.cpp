// Fuzzes the save-file reader: any bytes must be read or refused, never crash, never read
// out of bounds, never allocate without limit. Writes back what it reads and reads that
// again: writing that second graph must give the very same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/storage/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    std::size_t offset = 0;
    for (int graphs = 0; graphs < 4 && offset < bytes.size(); ++graphs) {
        engine::nrbf::Graph g;
        std::string error;
        if (!engine::nrbf::Read(bytes, offset, g, error)) break;
        if (g.root.kind != engine::nrbf::Value::Kind::Object) continue;
        std::vector<std::uint8_t> again = engine::nrbf::Write(g);
        engine::nrbf::Graph back;
        std::size_t o2 = 0;
        if (!engine::nrbf::Read(again, o2, back, error)) __builtin_trap();  // what we write, we read
        if (engine::nrbf::Write(back) != again) __builtin_trap();
        (void)engine::nrbf::ToJson(back).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return 0;
}
