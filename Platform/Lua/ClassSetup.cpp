/*
 * Builds and fills the Lua tables through which scripts see a native class. Each class gets a
 * metatable in the registry, keyed by the address of its ClassInfo, and that metatable also holds
 * the class table with its own metatable for static access. EnsureMetatable creates this structure
 * empty, and AddOverload and SetConstant fill it at any later time. SetBase links the tables of
 * two classes so that lookups missing on one go on to the other. At run time the metamethods read
 * only these tables, which they hold as upvalues.
 */
#include "Platform/Lua/ClassSetup.h"

#include "Platform/Lua/Holder.h"
#include "Platform/Lua/Names.h"

namespace lua::detail {
namespace {

// Keys of the member tables inside a metatable.
char kTableKeys[static_cast<size_t>(Table::Count)];
// This one key has two uses: in an object metatable it leads to the class table, and in the
// metatable of a class table it leads back to the ClassInfo.
char kClassTableTag;

void* TableKey(Table table) {
    return &kTableKeys[static_cast<size_t>(table)];
}

// Instance member access; no native object with a destructor lives in these functions, so
// raising Lua errors here is safe.
const char* KeyText(lua_State* L, int idx) {
    // The type is tested first because lua_tostring also accepts numbers and would turn the stack
    // slot itself into a string.
    return lua_type(L, idx) == LUA_TSTRING ? lua_tostring(L, idx) : names::kUnknownKey;
}

// The holder that a metamethod got as self. The debug library lets scripts call a metamethod with
// any value, or call __gc again, so anything but a live holder is a Lua error.
Holder* SelfHolder(lua_State* L, const char* metamethod) {
    Holder* holder = ToHolder(L, 1);
    if (!holder) {
        luaL_error(L, names::kNotAnObject, metamethod, luaL_typename(L, 1));
    }
    return holder;
}

int Index(lua_State* L) {
    Holder* holder = SelfHolder(L, names::kIndexMeta);
    if (!holder->Get()) {
        return luaL_error(L, names::kDestroyedMember, KeyText(L, 2), holder->info->name.c_str());
    }
    // Methods are searched before getters, and lua_gettable follows the links that ChainTable
    // made, so the whole base chain is covered. A method is returned as it is, while a getter is
    // called with the object and its result is returned. A name found in neither table reads as
    // nil.
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) {
        return 1;
    }
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(2)) != LUA_TNIL) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
    }
    return 1;
}

int NewIndex(lua_State* L) {
    Holder* holder = SelfHolder(L, names::kNewIndexMeta);
    if (!holder->Get()) {
        return luaL_error(L, names::kDestroyedMember, KeyText(L, 2), holder->info->name.c_str());
    }
    // Assignment needs a setter here or on a base. Without one it is an error, so scripts cannot
    // attach new fields to an object.
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) == LUA_TNIL) {
        return luaL_error(L, names::kNoSetter, KeyText(L, 2), holder->info->name.c_str());
    }
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 3);
    lua_call(L, 2, 0);
    return 0;
}

int Collect(lua_State* L) {
    SelfHolder(L, names::kGcMeta)->~Holder();
    // Without its metatable the userdata is no holder any more, so neither a second call nor the
    // collector's own finalizer destroys it again.
    lua_pushnil(L);
    lua_setmetatable(L, 1);
    return 0;
}

int ToText(lua_State* L) {
    Holder* holder = SelfHolder(L, names::kToStringMeta);
    if (!holder->Get()) {
        lua_pushfstring(L, names::kDestroyedText, holder->info->name.c_str());
    } else {
        lua_pushfstring(L, names::kObjectText, holder->info->name.c_str(), holder->Get());
    }
    return 1;
}

// Upvalues: the static getters, then the base class table (nil without a base).
int StaticIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) != LUA_TNIL) {
        lua_call(L, 0, 1);
        return 1;
    }
    // Lua gets here only for keys the class table itself lacks. The static getters were already
    // searched along the base chain, so what remains is a plain static of a base. Reading it
    // through lua_gettable triggers the base's own StaticIndex, which climbs further. Without a
    // base, the nil of the first lookup is still on top and is returned.
    if (lua_istable(L, lua_upvalueindex(2))) {
        lua_pushvalue(L, 2);
        lua_gettable(L, lua_upvalueindex(2));
    }
    return 1;
}

// Runs only for keys that the class table does not hold itself. The setter gets just the new
// value, as there is no object to pass.
int StaticNewIndex(lua_State* L) {
    lua_pushvalue(L, 2);
    if (lua_gettable(L, lua_upvalueindex(1)) == LUA_TNIL) {
        ClassInfo* info = ClassOfTable(L, 1);
        return luaL_error(L, names::kNoSetter, KeyText(L, 2), info ? info->name.c_str() : names::kNamespace);
    }
    lua_pushvalue(L, 3);
    lua_call(L, 1, 0);
    return 0;
}

// The holder must be an absolute stack index, because the new table is pushed before the store and
// would shift a relative one.
void NewTableAt(lua_State* L, int holder, Table table) {
    lua_newtable(L);
    lua_rawsetp(L, holder, TableKey(table));
}

// Leaves exactly one value on the stack. Instance tables lie in the object metatable, Statics is
// the class table itself, and the static getters and setters lie in the metatable of the class
// table. Constructors have no table here, so AddOverload handles them before it would call this.
void PushTable(lua_State* L, const ClassInfo& info, Table table) {
    bool isStatic = table == Table::Statics || table == Table::StaticGetters || table == Table::StaticSetters;
    PushMetatable(L, &info);
    if (isStatic) {
        lua_rawgetp(L, -1, &kClassTableTag);
        lua_remove(L, -2);
        if (table == Table::Statics) {
            return;
        }
        lua_getmetatable(L, -1);
        lua_remove(L, -2);
    }
    lua_rawgetp(L, -1, TableKey(table));
    lua_remove(L, -2);
}

} // namespace

void EnsureMetatable(lua_State* L, ClassInfo& info) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &info) == LUA_TTABLE) {
        lua_pop(L, 1);
        return;
    }
    lua_pop(L, 1);
    lua_newtable(L);
    int meta = lua_gettop(L);
    lua_pushlightuserdata(L, &info);
    lua_rawsetp(L, meta, &kHolderTag);
    for (Table table : {Table::Methods, Table::Getters, Table::Setters}) {
        NewTableAt(L, meta, table);
    }
    // The closures capture the tables, not their contents, so overloads added and bases linked
    // later take effect without building the metamethods again.
    lua_rawgetp(L, meta, TableKey(Table::Methods));
    lua_rawgetp(L, meta, TableKey(Table::Getters));
    lua_pushcclosure(L, Index, 2);
    lua_setfield(L, meta, names::kIndexMeta);
    lua_rawgetp(L, meta, TableKey(Table::Setters));
    lua_pushcclosure(L, NewIndex, 1);
    lua_setfield(L, meta, names::kNewIndexMeta);
    lua_pushcfunction(L, Collect);
    lua_setfield(L, meta, names::kGcMeta);
    lua_pushcfunction(L, ToText);
    lua_setfield(L, meta, names::kToStringMeta);
    // With this field set to false, getmetatable in a script returns false and not the real table.
    // The C API ignores the field.
    lua_pushboolean(L, 0);
    lua_setfield(L, meta, "__metatable");

    // The class table: statics, static properties through its metatable, construction by call.
    lua_newtable(L);
    int statics = lua_gettop(L);
    lua_newtable(L);
    int staticMeta = lua_gettop(L);
    lua_pushlightuserdata(L, &info);
    lua_rawsetp(L, staticMeta, &kClassTableTag);
    for (Table table : {Table::StaticGetters, Table::StaticSetters}) {
        NewTableAt(L, staticMeta, table);
    }
    lua_rawgetp(L, staticMeta, TableKey(Table::StaticGetters));
    // A placeholder for the base class table. The number of upvalues is fixed when the closure is
    // made, so the slot must exist now for SetBase to fill.
    lua_pushnil(L);
    lua_pushcclosure(L, StaticIndex, 2);
    lua_setfield(L, staticMeta, "__index");
    lua_rawgetp(L, staticMeta, TableKey(Table::StaticSetters));
    lua_pushcclosure(L, StaticNewIndex, 1);
    lua_setfield(L, staticMeta, "__newindex");
    lua_setmetatable(L, statics);
    // Takes the finished class table off the stack, which leaves the metatable on top for the
    // registry store.
    lua_rawsetp(L, meta, &kClassTableTag);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &info);
}

namespace {

// Gives info's table a metatable whose __index is the base's table. As that table may be linked to
// its own base, one lookup can climb several levels. Calling this again replaces the earlier link.
void ChainTable(lua_State* L, const ClassInfo& info, const ClassInfo& base, Table table) {
    PushTable(L, info, table);
    lua_newtable(L);
    PushTable(L, base, table);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
}

} // namespace

void SetUpClass(lua_State* L, ClassInfo& info, const std::string& name, bool valueType) {
    EnsureMetatable(L, info);
    info.valueType = valueType;
    // A class may already have a metatable because it was used as a base or given members first.
    // Only the first registration sets the name and the namespace entry; a later call changes
    // nothing but valueType.
    if (info.registered) {
        return;
    }
    info.registered = true;
    info.name = name;
    PushMetatable(L, &info);
    lua_pushstring(L, name.c_str());
    lua_setfield(L, -2, "__name");
    lua_pop(L, 1);
    Core::From(L).PushNamespace();
    PushClassTable(L, info);
    lua_setfield(L, -2, name.c_str());
    lua_pop(L, 1);
}

void SetBase(lua_State* L, ClassInfo& info, ClassInfo& base, void* (*toBase)(void*)) {
    EnsureMetatable(L, base);
    info.base = &base;
    info.toBase = toBase;
    info.doc.baseName = base.name;
    // Statics and Constructors are left out. Plain statics reach the base through the second
    // upvalue of StaticIndex, set below, and constructors are not inherited.
    for (Table table :
         {Table::Methods, Table::Getters, Table::Setters, Table::StaticGetters, Table::StaticSetters}) {
        ChainTable(L, info, base, table);
    }
    PushClassTable(L, info);
    lua_getmetatable(L, -1);
    lua_getfield(L, -1, "__index");
    PushClassTable(L, base);
    lua_setupvalue(L, -2, 2);
    lua_pop(L, 3);
}

void AddOverload(lua_State* L, ClassInfo& info, Table table, const std::string& name,
                 std::unique_ptr<Overload> overload) {
    EnsureMetatable(L, info);
    // The doc has to be read before the overload is moved into its set further down.
    info.doc.members.push_back(overload->doc);
    auto& sets = info.sets[static_cast<size_t>(table)];
    auto found = sets.find(name);
    if (found == sets.end()) {
        OverloadSet& created = Core::From(L).NewOverloadSet();
        // For a class named Vec, the name Add gives "Vec.Add" and an empty name gives "Vec". The
        // class name is read only when the set is created.
        created.name = name.empty() ? info.name : info.name + "." + name;
        found = sets.emplace(name, &created).first;
    }
    OverloadSet& set = *found->second;
    set.overloads.push_back(std::move(overload));
    // The closure depends on the number of overloads, so it is installed again on each addition.
    if (table == Table::Constructors) {
        PushClassTable(L, info);
        lua_getmetatable(L, -1);
        PushOverloadSet(L, set);
        lua_setfield(L, -2, "__call");
        lua_pop(L, 2);
        return;
    }
    // The raw store puts the entry in info's own table, where lookup finds it before a base's
    // entry of the same name. It also keeps __newindex out of the way when the target is the class
    // table.
    PushTable(L, info, table);
    lua_pushstring(L, name.c_str());
    PushOverloadSet(L, set);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void SetConstant(lua_State* L, ClassInfo& info, const std::string& name) {
    EnsureMetatable(L, info);
    PushClassTable(L, info);
    lua_pushstring(L, name.c_str());
    // The caller's value lies below the table and the name. The rotation turns value, table, name
    // into table, name, value, the order that lua_rawset needs.
    lua_rotate(L, -3, -1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void PushClassTable(lua_State* L, const ClassInfo& info) {
    PushMetatable(L, &info);
    if (lua_isnil(L, -1)) {
        return;
    }
    lua_rawgetp(L, -1, &kClassTableTag);
    lua_remove(L, -2);
}

// Any other value gives null: one that is no table, a table without a metatable, or one whose
// metatable lacks the tag, since lua_touserdata returns null for nil.
ClassInfo* ClassOfTable(lua_State* L, int idx) {
    if (!lua_istable(L, idx) || !lua_getmetatable(L, idx)) {
        return nullptr;
    }
    lua_rawgetp(L, -1, &kClassTableTag);
    auto* info = static_cast<ClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return info;
}

} // namespace lua::detail
