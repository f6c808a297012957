#include "app/simulate/Outputs.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool OneFile(const std::string& a, const std::string& b) {
  std::error_code ec, ec2;
  auto first = fs::weakly_canonical(fs::absolute(a, ec), ec);
  auto second = fs::weakly_canonical(fs::absolute(b, ec2), ec2);
  if (!ec && !ec2 && first == second) return true;
  return fs::equivalent(a, b, ec) && !ec;
}

// Why the file cannot be written in this place; empty when it can.
std::string Unwritable(const OutputFile& o) {
  std::error_code ec;
  // Outputs are written as the files the game writes: never through a link at their name.
  if (fs::is_symlink(fs::symlink_status(o.path, ec))) return o.option + " " + o.path + " is a link";
  auto status = fs::status(o.path, ec);
  if (fs::is_directory(status)) return o.option + " " + o.path + " is a folder";
  if (fs::exists(status) && !fs::is_regular_file(status)) return o.option + " " + o.path + " is not a regular file";
  // The nearest folder that exists on the way must be one.
  for (fs::path up = fs::absolute(o.path, ec).parent_path(); !up.empty(); up = up.parent_path()) {
    auto above = fs::status(up, ec);
    if (!fs::exists(above)) continue;
    if (!fs::is_directory(above)) return o.option + " " + o.path + ": " + up.string() + " is not a folder";
    break;
  }
  return "";
}

}  // namespace

std::string CheckOutputs(const std::vector<OutputFile>& outputs, const std::vector<std::string>& inputs) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i].path.empty()) continue;
    for (std::size_t j = 0; j < i; ++j)
      if (!outputs[j].path.empty() && OneFile(outputs[j].path, outputs[i].path))
        return outputs[j].option + " and " + outputs[i].option + " name one file: " + outputs[i].path;
    for (const std::string& input : inputs)
      if (OneFile(input, outputs[i].path))
        return outputs[i].option + " " + outputs[i].path + " is one of the files read";
    if (auto why = Unwritable(outputs[i]); !why.empty()) return why;
  }
  return "";
}
