// A table of single values, one to a line: key, value, comment. `Table::fields` lists the keys that it knows; others
// are ignored.
#pragma once

#include <string_view>

#include "config/config_base.h"

namespace game {

template <class Table>
class ConstTable : public ConfigBase {
public:
    void ParseConfigure(std::string_view text) final;
};

}  // namespace game
