/*
 * Ties the type names used in content to the classes built for them, data assets through one call
 * and scene components through another.
 */
#include "game/ui/hints/HintsContent.h"

#include "engine/content/Content.h"
#include "game/ui/hints/ContentRow.h"
#include "game/ui/hints/HintCountSet.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/HintView.h"
#include "game/ui/hints/HintsTable.h"
#include "game/ui/hints/TaskData.h"

namespace MainGame::Hints {

void RegisterHintsContent() {
    using engine::Content;
    Content::RegisterAsset<Data::Hints::HintData>("HintData");
    Content::RegisterAsset<Data::Hints::HintDataSet>("HintDataSet");
    Content::RegisterAsset<Data::Hints::HintCountSet>("HintCountSet");
    Content::RegisterAsset<TaskElementData>("TaskElementData");
    Content::RegisterAsset<TaskData>("TaskData");
    // The string is the name content gives in "type", so renaming it here breaks content that
    // still has the old one.
    Content::RegisterComponent<HintView>("HintView");
    Content::RegisterComponent<ContentRow>("ContentRow");
    Content::RegisterComponent<HintsTable>("HintsTable");
}

}  // namespace MainGame::Hints
