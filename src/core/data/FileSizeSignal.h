#pragma once

namespace kelvora {

// A write past the file-size limit (ulimit -f) ends the process with SIGXFSZ by default, with no
// message and the table half written. With the signal ignored the write fails with EFBIG
// instead, and is reported and cleaned up like any other failed write. Called once at the start
// of the program and of every tool that writes files.
void IgnoreFileSizeSignal();

}  // namespace kelvora
