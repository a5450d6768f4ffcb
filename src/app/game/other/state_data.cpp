/*
 * Builds the two records exchanged between senders and a controller, resolving names to ids for
 * the packet and an id back to its name for the reply.
 */
#include "app/game/other/state_data.h"

#include "app/game/other/type_info.h"

StateData createStateData(std::string_view stateName, std::string_view className, morvix::Value data,
                          std::weak_ptr<StateMesReceiver> acceptObject) {
    StateData packet;
    packet.stateName = fsmTables().stateNameToInfo.find(stateName);
    // Derived from the id just found, so the state name has to be resolved first.
    packet.slotName = getSlotName(packet.stateName);
    packet.className = TypeInfo::find(className);
    packet.data = std::move(data);
    packet.callBack = std::move(acceptObject);
    packet.stateText = morvix::Value(stateName);
    packet.classText = morvix::Value(className);
    return packet;
}

StateMes createStateMes(StateId stateName, StatusMes mesType, morvix::Value data) {
    const StateMap& map = fsmTables().stateNameToInfo;
    // An id outside the map gives an empty name instead of a lookup past its end.
    return StateMes{stateName < map.stateCount() ? map.stateName(stateName) : std::string_view(), mesType,
                    std::move(data)};
}
