#include "app/simulate/ResultsFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

std::vector<BattleRecord> ReadResults(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<BattleRecord> records;
  std::string line, error;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    auto record = FromJsonLine(line, error);
    if (!record) throw std::runtime_error(path + " line " + std::to_string(number) + ": " + error);
    records.push_back(*record);
  }
  return records;
}

void WriteResults(const std::string& path, const std::vector<BattleRecord>& records) {
  std::string text;
  for (const BattleRecord& r : records) text += ToJsonLine(r) + "\n";
  WriteWholeFile(path, text);
}

void WriteWholeFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary);
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) throw std::runtime_error("cannot write " + path + ": " + ec.message());
}

std::vector<BattleRecord> MergeResults(const std::vector<std::vector<BattleRecord>>& parts, std::string& error) {
  std::vector<BattleRecord> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  std::sort(all.begin(), all.end(), [](const BattleRecord& a, const BattleRecord& b) {
    return a.player != b.player ? a.player < b.player : a.battle < b.battle;
  });
  int battles = 0;  // of player 0; every player has as many
  int player = 0;
  for (std::size_t i = 0; i < all.size();) {
    const int current = all[i].player;
    if (current != player) {
      error = "player " + std::to_string(player) + " is missing (a shard's results left out?)";
      return {};
    }
    int count = 0;
    for (; i < all.size() && all[i].player == current; ++i) {
      if (all[i].battle != count + 1) {
        error = "player " + std::to_string(current) + " has battle " + std::to_string(all[i].battle) +
                (all[i].battle <= count ? " twice" : " without the ones before it");
        return {};
      }
      ++count;
    }
    if (current == 0) battles = count;
    if (count != battles) {
      error = "player " + std::to_string(current) + " has " + std::to_string(count) + " battles, player 0 has " +
              std::to_string(battles);
      return {};
    }
    ++player;
  }
  return all;
}
