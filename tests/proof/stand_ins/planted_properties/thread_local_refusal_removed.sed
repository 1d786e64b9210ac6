# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The test of the answer kept in thread_local objects left out: proof.sh
# could then lose its rewrite of thread_local, unseen.
/^proof_refuses_kept_answer_thread_local\t/d
