#include "engine/device/File.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& reason) {
  throw FileError(what + " '" + path.string() + "': " + reason);
}
}  // namespace

std::optional<std::string> File::ReadAllText(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (ec) Fail("cannot read", path, ec.message());
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read", path, std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) Fail("cannot read", path, "read error");
  return text.str();
}

void File::WriteAllTextAtomic(const fs::path& path, std::string_view text) {
  std::error_code ec;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), ec);
    if (ec) Fail("cannot create folder for", path, ec.message());
  }
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot write", temp, std::strerror(errno));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      Fail("cannot write", temp, "write error");
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail("cannot replace", path, ec.message());
  }
}

fs::path File::KeepCorruptCopy(const fs::path& path) {
  for (int n = 1;; ++n) {
    fs::path copy = path;
    copy += "." + std::to_string(n) + ".corrupt";
    std::error_code ec;
    if (fs::exists(copy, ec)) continue;
    fs::rename(path, copy, ec);
    if (ec) Fail("cannot keep corrupt copy of", path, ec.message());
    return copy;
  }
}

}  // namespace engine
