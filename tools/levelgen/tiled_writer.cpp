/*
 * Turns a planned map into a Tiled JSON document and prints it in a fixed text layout. MapBuilder
 * sorts rectangle objects into named layers and numbers them as they are added, while the rows
 * that towers, traps, devices and boxes refer to go into the caller's InstanceRefs. Names are
 * resolved to ids through ObjectIds, which throws on an unknown one. tiledText then walks the
 * finished document with two functions that call each other.
 */
#include "tiled_writer.h"

#include <map>
#include <stdexcept>

namespace levelgen {

using nlohmann::json;

namespace {

// The order here fixes both the layer ids and their order in the document. A layer name passed to
// add() must appear here, or its objects would be collected but not written out.
const char* const kLayers[] = {"road", "tab", "garnish", "createPoint", "envDev", "award", "tower", "trap", "player"};

// Award-layer kinds of sealed objects.
enum SealedType { kSealedTower = 1, kSealedDevice = 2, kSealedTrap = 3, kSealedPlace = 4, kSealedSpecial = 5 };

// Picks Tiled's property type from the JSON value: 3 becomes "int", 1.5 "float". Whatever is no
// string, boolean or integer falls through to "float".
json property(const std::string& name, const json& value) {
    const char* type = value.is_string()           ? "string"
                       : value.is_boolean()        ? "bool"
                       : value.is_number_integer() ? "int"
                                                   : "float";
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Collects the objects of one map and is meant for a single build(), since the layers and the id
// counter are not reset. It holds references, so the plan, ids and refs must outlive it.
class MapBuilder {
public:
    MapBuilder(const MapPlan& map, const ObjectIds& ids, InstanceRefs& refs) : _map(map), _ids(ids), _refs(refs) {
        // Every layer starts as an empty array, so one without objects is written as [] and not
        // null.
        for (const char* name : kLayers) _layers[name] = json::array();
    }

    json build() {
        // Both closed (0) and passable (1) road cells are written, with the value as isSafe; only
        // -1 is left out.
        addRuns(_map.path, "road", "isSafe", [](int v) { return v != -1; });
        addRuns(_map.tab, "tab", "tab", [](int v) { return v != -1; });
        for (const auto& g : _map.garnish) {
            json props = {{"id", g.id}};
            if (g.flipX) props["flipX"] = 1;
            add("garnish", {g.at}, props);
        }
        for (size_t i = 0; i < _map.spawns.size(); ++i)
            add("createPoint", {_map.spawns[i]}, {{"pointId", static_cast<int>(i) + 1}});
        addDevices();
        addBoxes();
        for (const auto& t : _map.towers) {
            json props = t.props;
            // Set after copying the recipe's extra properties, so the instance key replaces an
            // "id" given there.
            props["id"] = instance(_refs.tower, "towerId", "towerLevel", _ids.id("Tower", t.name), t.level);
            add("tower", {t.at}, props);
        }
        for (const auto& t : _map.traps) {
            json props = t.props;
            props["id"] = instance(_refs.trap, "trapId", "trapLevel", _ids.id("Trap", t.name), t.level);
            add("trap", {t.at}, props);
        }
        add("player", {_map.hero}, json::object());

        json layers = json::array();
        int layerId = 0;
        for (const char* name : kLayers)
            layers.push_back({{"draworder", "topdown"},
                              {"id", ++layerId},
                              {"name", name},
                              {"objects", _layers[name]},
                              {"opacity", 1},
                              {"type", "objectgroup"},
                              {"visible", true},
                              {"x", 0},
                              {"y", 0}});
        // Built after the last add(), so nextobjectid is one past the highest id used; nine layers
        // likewise give a nextlayerid of 10.
        return {{"compressionlevel", -1},
                {"height", _map.grid.height()},
                {"infinite", false},
                {"layers", layers},
                {"nextlayerid", layerId + 1},
                {"nextobjectid", _nextId},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"tiledversion", "1.8.2"},
                {"tileheight", _map.grid.tile()},
                {"tilesets", json::array()},
                {"tilewidth", _map.grid.tile()},
                {"type", "map"},
                {"version", "1.8"},
                {"width", _map.grid.width()}};
    }

private:
    // One rectangle per row-wise run of cells with the same value, so the map stays small and readable in Tiled.
    template <typename Keep>
    void addRuns(const std::vector<int>& values, const char* layer, const char* prop, Keep keep) {
        const Grid& g = _map.grid;
        for (int y = g.height(); y >= 1; --y)
            for (int x = 1; x <= g.width();) {
                const int v = values[g.number({x, y}) - 1];
                // The width test comes first, which keeps the lookup inside the row. A row of 1 1
                // -1 1 becomes runs 1-2, 3 and 4; the middle one is stepped over by keep.
                int end = x;
                while (end < g.width() && values[g.number({end + 1, y}) - 1] == v) ++end;
                if (keep(v)) add(layer, {{x, y}, {end, y}}, {{prop, v}});
                x = end + 1;
            }
    }

    // Objects are rectangles over whole cells; `cells` holds the bottom-left and top-right corners (or one cell).
    int add(const char* layer, std::vector<Cell> cells, const json& props) {
        const Grid& g = _map.grid;
        // Needs at least one cell. Taking minimum and maximum lets the corners come in any order.
        int x0 = cells.front().x, x1 = x0, y0 = cells.front().y, y1 = y0;
        for (const Cell c : cells) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        // Grid rows count up from 1 at the bottom, Tiled's y runs down from the top, so the top
        // row y1 sets the position. On a map 10 high, cells (2,3) to (4,5) give x = 1, y = 5,
        // width 3 and height 3, each times the tile size.
        json object = {{"height", (y1 - y0 + 1) * g.tile()},
                       {"id", _nextId},
                       {"name", ""},
                       {"rotation", 0},
                       {"type", ""},
                       {"visible", true},
                       {"width", (x1 - x0 + 1) * g.tile()},
                       {"x", (x0 - 1) * g.tile()},
                       {"y", (g.height() - y1) * g.tile()}};
        // Objects without properties, such as the player, carry no "properties" key at all.
        if (!props.empty()) {
            json list = json::array();
            for (const auto& [name, value] : props.items()) list.push_back(property(name, value));  // sorted by name
            object["properties"] = list;
        }
        _layers[layer].push_back(object);
        return _nextId++;
    }

    // Appends a row for one placed object and returns its key, which the object stores as its id.
    // Keys are the table's size plus one, so they stay unique only as long as no row is removed.
    // Two objects of the same kind and level still get separate rows.
    static int instance(json& table, const char* idKey, const char* levelKey, int id, int level) {
        const int key = static_cast<int>(table.size()) + 1;
        table[std::to_string(key)] = {{idKey, id}, {levelKey, level}};
        return key;
    }

    void addDevices() {
        // Switches name the object ids of the devices they drive, so every device gets its id before any is written.
        std::map<std::string, int> labelIds;
        // Predicts the ids that add() will hand out: with _nextId at 40, three devices get 40, 41
        // and 42. This holds only while the second loop visits the devices in the same order and
        // adds exactly one object for each, with nothing added in between. If a label repeats, the
        // last device with it is the target.
        int next = _nextId;
        for (const auto& d : _map.devices)
            if (!d.label.empty())
                labelIds[d.label] = next++;
            else
                ++next;
        for (const auto& d : _map.devices) {
            json props = d.props;
            props["id"] = instance(_refs.envDevice, "deviceId", "deviceLevel", _ids.id("EnvDevice", d.kind), d.level);
            if (d.to) props["posNo"] = _map.grid.number(*d.to);
            for (size_t i = 0; i < d.targets.size(); ++i) {
                const auto it = labelIds.find(d.targets[i]);
                if (it == labelIds.end())
                    throw std::runtime_error("switch target \"" + d.targets[i] + "\" is no device");
                // The first target has no number, so three targets become tiledTarget,
                // tiledTarget1 and tiledTarget2.
                props[i == 0 ? std::string("tiledTarget") : "tiledTarget" + std::to_string(i)] = it->second;
            }
            // Only the first and last cell are passed on, as opposite corners, so a device always
            // covers a full rectangle.
            add("envDev", {d.cells.front(), d.cells.back()}, props);
        }
    }

    // Each box gets a key that links three things: its map object, its row in the box table, and
    // the toBox property of whatever is sealed in it.
    void addBoxes() {
        int boxKey = 0;
        for (const auto& b : _map.boxes) {
            json props = b.props;
            props["id"] = ++boxKey;
            if (b.stage > 0) props["stage"] = b.stage;
            json data;
            // A purse stores its coins as a plain object; other kinds store a list of items, where
            // coins come last as an entry with id 0.
            if (b.kind == "purse") {
                data = {{"coin", b.coin}};
            } else {
                data = json::array();
                for (const auto& [name, num] : b.items)
                    data.push_back({{"id", _ids.id("Trap", name)}, {"name", name}, {"num", num}});
                if (b.coin > 0) data.push_back({{"id", 0}, {"name", "coin"}, {"num", b.coin}});
            }
            _refs.box[std::to_string(boxKey)] = {
                {"data", data}, {"deviceId", _ids.id("EnvDevice", b.kind)}, {"deviceLevel", 1}};
            add("award", {b.at}, props);
            // Sealed objects take over the box's stage; stage 0 is expressed by leaving the
            // property out.
            for (const auto& s : b.sealed) addSealed(s, boxKey, b.stage);
        }
    }

    void addSealed(const Sealed& s, int boxKey, int stage) {
        json props = {{"toBox", boxKey}};
        if (stage > 0) props["stage"] = stage;
        if (s.what == "tower") {
            props["type"] = kSealedTower;
            props["id"] = instance(_refs.tower, "towerId", "towerLevel", _ids.id("Tower", s.name), s.level);
        } else if (s.what == "device") {
            props["type"] = kSealedDevice;
            props["id"] = instance(_refs.envDevice, "deviceId", "deviceLevel", _ids.id("EnvDevice", s.name), s.level);
        } else if (s.what == "trap") {
            props["type"] = kSealedTrap;
            props["id"] = instance(_refs.trap, "trapId", "trapLevel", _ids.id("Trap", s.name), s.level);
        } else if (s.what == "place" || s.what == "special") {
            // Places have no table row to refer to, so they get a type but no id, and their name
            // and level are not used.
            props["type"] = s.what == "place" ? kSealedPlace : kSealedSpecial;
        } else {
            throw std::runtime_error("unknown sealed object \"" + s.what + "\"");
        }
        add("award", {s.at}, props);
    }

    const MapPlan& _map;
    const ObjectIds& _ids;
    InstanceRefs& _refs;
    std::map<std::string, json> _layers;
    int _nextId = 1;
};

// Declared ahead because objects and values write each other recursively.
void writeValue(std::string& out, const json& v, int depth);

// Depth sets the indent: keys stand at depth * 8 + 1 spaces and the closing brace at depth * 8. At
// depth 0 the first key follows the opening brace on the same line.
void writeObject(std::string& out, const json& obj, int depth) {
    const std::string indent(depth * 8, ' ');
    bool first = true;
    out += depth == 0 ? "{ " : "{\n";
    for (const auto& [key, value] : obj.items()) {
        if (!first) out += ",\n";
        if (!(first && depth == 0)) out += indent + " ";
        first = false;
        out += json(key).dump() + ":";
        writeValue(out, value, depth);
    }
    out += "\n" + indent + "}";
}

void writeValue(std::string& out, const json& v, int depth) {
    if (v.is_object()) {
        // Only objects deepen the indent. An array passes its own depth on, so an object inside it
        // closes in the column where its item began.
        writeObject(out, v, depth + 1);
    } else if (v.is_array()) {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += "[";
        bool first = true;
        for (const auto& item : v) {
            out += first ? "\n" : ", \n";
            first = false;
            out += std::string((depth + 1) * 8, ' ');
            writeValue(out, item, depth);
        }
        out += "]";
    } else {
        out += v.dump(-1, ' ', false);
    }
}

}  // namespace

// Searches the table's ids, then the rows of each id's levels, and returns the id of the first row
// with that name, so one named level is enough to find it. Rows without a name compare as an empty
// string.
int ObjectIds::id(const char* table, const std::string& name) const {
    for (const auto& [id, levels] : common.at(table).items())
        for (const auto& [level, row] : levels.items())
            if (row.value("name", std::string()) == name) return std::stoi(id);
    throw std::runtime_error(std::string("no ") + table + " row is named \"" + name + "\"");
}

json tiledMap(const MapPlan& map, const ObjectIds& ids, InstanceRefs& refs) {
    return MapBuilder(map, ids, refs).build();
}

// The document must be a JSON object, since writing starts with its keys at depth 0.
std::string tiledText(const json& doc) {
    std::string out;
    writeObject(out, doc, 0);
    return out;
}

}  // namespace levelgen
