/*
 * Binds eleven text keys to makers that each build a default-constructed skill. Owner and record
 * play no part here, as they reach a skill through construct and init. The headers are all needed,
 * since make_unique requires the complete class.
 */
#include "app/game/skill/skill_classes.h"

#include "app/game/skill/chuanci_attack.h"
#include "app/game/skill/fire_laser_attack.h"
#include "app/game/skill/frozen_laser_attack.h"
#include "app/game/skill/jiasuta_attack.h"
#include "app/game/skill/jump_skill.h"
#include "app/game/skill/nor_attack.h"
#include "app/game/skill/pull_attack.h"
#include "app/game/skill/push_attack.h"
#include "app/game/skill/tuijin_attack.h"
#include "app/game/skill/xiaopao_attack.h"
#include "app/game/skill/yinbota_attack.h"

// The key is plain text, independent of the class: renaming a class leaves its key valid, while
// changing the text breaks whoever asks for it.
void registerSkillClasses(TypeFactory<Base>& classes) {
    classes.registerClass("NorAttack", [] { return std::make_unique<NorAttack>(); });
    classes.registerClass("XiaoPaoTaAttack", [] { return std::make_unique<XiaoPaoTaAttack>(); });
    classes.registerClass("YinBoTaAttack", [] { return std::make_unique<YinBoTaAttack>(); });
    classes.registerClass("JumpSkill", [] { return std::make_unique<JumpSkill>(); });
    classes.registerClass("ChuanCiAttack", [] { return std::make_unique<ChuanCiAttack>(); });
    classes.registerClass("TuiJinAttack", [] { return std::make_unique<TuiJinAttack>(); });
    // Spelled with a small s; the key has to be requested in exactly this form.
    classes.registerClass("JiasuTaAttack", [] { return std::make_unique<JiasuTaAttack>(); });
    classes.registerClass("FrozenLaserAttack", [] { return std::make_unique<FrozenLaserAttack>(); });
    classes.registerClass("FireLaserAttack", [] { return std::make_unique<FireLaserAttack>(); });
    classes.registerClass("PushAttack", [] { return std::make_unique<PushAttack>(); });
    classes.registerClass("PullAttack", [] { return std::make_unique<PullAttack>(); });
}
