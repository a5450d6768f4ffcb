#include "app/flow/game_session.h"
#include "app/global_var.h"

namespace flow_test {

StandInScene::StandInScene() {
    listenOnKey(*this);
}

}  // namespace flow_test
