#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/Utilities/Constants/Constants.h"
#include "core/Utilities/Singleton/TypeName.h"
#include "engine/device/Application.h"

// The device file of record type T: persistent data folder + "/Save/" + the type's name + ".kx".
template <class T>
std::filesystem::path SaveFilePath() {
  const std::string& folder = engine::Application::Current().persistentDataPath;
  // Without a data folder the path would start at the file system's root.
  if (folder.empty()) throw std::logic_error("no persistent data folder is set");
  return folder + std::string(Constants::DATA_SAVED_FOLDER) + TypeName<T>() + ".kx";
}
