// The prompt that asks for a file to insert or a command to execute, and can switch between them.
#pragma once

namespace vesk {

void cmd_insert();
void cmd_execute();

} // namespace vesk
