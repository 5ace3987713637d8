/*
 * Works out where the program runs and where its data and settings lie, from the /proc link to the
 * running executable and from environment variables; a variable that is set but empty counts as
 * unset.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

std::string ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Where the link cannot be read, the current folder stands in.
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

std::string UserConfigFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/Velmora";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/Velmora";
  return "";
}

std::string DefaultDataFolder() {
  if (const char* env = std::getenv("VELMORA_DATA_DIR"); env && *env) return env;
  return ExecutableFolder() + "/data";
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return path;
  return absolute.lexically_normal().string();
}

}  // namespace platform
