#pragma once

// Equipped skills allowed in a timeline: equipping one more replaces the one equipped first.
int GetMaxActiveSkills(int timeLine);
