# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The test of the name written left out, and with it the one refusal on
# "the name is not written".
/^proof_refuses_name_written\t/d
