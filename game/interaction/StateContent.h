#pragma once
// The object state components that content files may name.

namespace MainGame::Serialization {

// Registers "SerializeOpenState" and "SerializeDisposableState" with engine::Content, and the UniqueId they
// refer to (engine::RegisterSceneContent); the editor's "OpeningDataCollector" and "DisposableDataCollector"
// and their "StateDataSet" asset (no fields: the collectors write it). Safe to call more than once.
void RegisterStateContent();

}  // namespace MainGame::Serialization
