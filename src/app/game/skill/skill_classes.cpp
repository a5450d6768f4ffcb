#include "app/game/skill/skill_classes.h"

#include "app/game/skill/jump_skill.h"
#include "app/game/skill/nor_attack.h"
#include "app/game/skill/xiaopao_attack.h"
#include "app/game/skill/yinbota_attack.h"

void registerSkillClasses(TypeFactory<Base>& classes) {
    classes.registerClass("NorAttack", [] { return std::make_unique<NorAttack>(); });
    classes.registerClass("XiaoPaoTaAttack", [] { return std::make_unique<XiaoPaoTaAttack>(); });
    classes.registerClass("YinBoTaAttack", [] { return std::make_unique<YinBoTaAttack>(); });
    classes.registerClass("JumpSkill", [] { return std::make_unique<JumpSkill>(); });
}
