/*
 * Uses its target only as a place to stand. Move hands the stun time and the shooter's scaled
 * damage to StunPlayerSide, then notifies the shooter and returns to the pool.
 */
#include "battle/CharacterLogic/RangeCharacter/Projectile/StunProjectile.h"

#include "battle/CharacterLogic/BaseCharacterController.h"
#include "battle/GameServices/GameServices.h"
#include "engine/tasks/Tasks.h"

void StunProjectile::Move(std::function<void()> callback) {
  if (BaseCharacterController* target = Target())
    transform()->SetPosition(target->transform()->position() + engine::Vector3(0, HitFxHeight, 0));
  StunPlayerSide(stunDuration, ShooterDamage() * scaleNumber, GetCancellationTokenOnDestroy()).Forget();
  NotifyHit(callback);
  ReturnToPool();
}

engine::Task<> StunProjectile::StunPlayerSide(float stunDuration, float stunDamage, engine::CancellationToken token) {
  const CharacterList& players = GameServices::Instance().playerList;
  // Starts at 1 because entry 0 is the base, which is spared; entries whose object is gone are
  // skipped.
  for (std::size_t i = 1; i < players.size(); ++i)
    if (BaseCharacterController* unit = players[i].Get()) unit->OnTriggerStun(stunDuration, stunDamage, token);
  co_await engine::NextFrame(token);
}
