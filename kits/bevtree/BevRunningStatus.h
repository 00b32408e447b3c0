#pragma once

namespace kits::CBehaviorTree {

// What a tick reports; any negative value is an error.
enum BevRunningStatus { k_BRS_Executing = 0, k_BRS_Finish = 1, k_BRS_ERROR_Transition = -1 };

enum E_ParallelFinishCondition { k_PFC_OR = 1, k_PFC_AND = 2 };

enum E_TerminalNodeStaus { k_TNS_Ready = 1, k_TNS_Running = 2, k_TNS_Finish = 3 };

}  // namespace kits::CBehaviorTree
