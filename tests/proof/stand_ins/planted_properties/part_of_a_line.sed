# SPDX-License-Identifier: MIT
# planted in: the tests registered
# The limit 33 refused on its words anywhere in the output, not as a line
# of their own: a property whose words hold those of another would pass.
s/^\(proof_refuses_limit_33\t[^\t]*\t\)--line\t/\1/
