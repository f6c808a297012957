#pragma once
#include <map>
#include <string>

// The kind of player the auto-player is: one who never watches an ad nor pays, one who takes the ad rewards a
// player takes, one who also buys offers through the store.
enum class Persona { Free, Ads, Spender };

// The personas by their command-line names.
const std::map<std::string, Persona>& PersonaNames();
std::string NameOf(Persona persona);
