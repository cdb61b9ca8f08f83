#include "Scripts/Developer/GMCommand.h"

GMCommand GMCommand::Clone() const {
    GMCommand copy;
    return Clone(copy);
}

GMCommand& GMCommand::Clone(GMCommand& gmCommand) const {
    gmCommand.name = name;
    gmCommand.name_en = name_en;
    gmCommand.code = code;
    gmCommand.isParam = isParam;
    gmCommand.isNotExported = isNotExported;
    gmCommand.type = type;
    gmCommand.description = description;
    gmCommand.parameters = parameters;
    return gmCommand;
}
