#!/usr/bin/env python3
"""Reference values for prandtl_meyer_test.cpp and diamond_airfoil_test.cpp,
computed independently of the program in 50-digit arithmetic (mpmath, Debian
python3-mpmath): nu(M) from its textbook formula, M(nu) as the root of
nu(M) - nu found by bracketing, the weak shock angle as the middle root of
the cubic in sin^2(beta), the states from the normal-shock and isentropic
relations, and the forces by integrating the face pressures along the
diamond's edges turned to wind axes (no normal/axial split). Prints the
tables kPrandtlMeyer, kFans and kAirfoils as C++ initialisers, one after the
other. Angles are printed in degrees; a Mach number of 0 stands for vacuum."""
from mpmath import mp, mpf, sin, cos, tan, atan, asin, sqrt, pi, exp, log, polyroots, findroot, degrees, radians, inf

mp.dps = 50


def nu_of(m, g):
    x = sqrt(m * m - 1)
    return sqrt((g + 1) / (g - 1)) * atan(sqrt((g - 1) / (g + 1)) * x) - atan(x)


def nu_max(g):
    return pi / 2 * (sqrt((g + 1) / (g - 1)) - 1)


def mach_of(nu, g):
    """M with nu(M) = nu, or inf at and beyond nu max. Sought in ln(M - 1),
    bracketed by doubling, then refined by the Illinois method."""
    if nu >= nu_max(g):
        return inf
    if nu == 0:
        return mpf(1)
    f = lambda s: nu_of(1 + exp(s), g) - nu
    lo, hi = mpf(-1), mpf(1)
    while f(lo) > 0:
        lo *= 2
    while f(hi) < 0:
        hi *= 2
    return 1 + exp(findroot(f, (lo, hi), solver='illinois', tol=mpf(10)**-45, maxsteps=500))


def isentropic(m1, m2, g):
    """p2/p1, rho2/rho1, T2/T1."""
    if m2 == inf:
        return mpf(0), mpf(0), mpf(0)
    t = (1 + (g - 1) / 2 * m1**2) / (1 + (g - 1) / 2 * m2**2)
    return t**(g / (g - 1)), t**(1 / (g - 1)), t


def weak_shock(m, theta, g):
    s2 = sin(theta)**2
    b = -(m**2 + 2) / m**2 - g * s2
    c = (2 * m**2 + 1) / m**4 + ((g + 1)**2 / 4 + (g - 1) / m**2) * s2
    d = -cos(theta)**2 / m**4
    roots = sorted(r.real for r in polyroots([1, b, c, d], maxsteps=200, extraprec=200))
    beta = asin(sqrt(roots[1]))
    mn2 = (m * sin(beta))**2
    p = (2 * g * mn2 - (g - 1)) / (g + 1)
    m2 = sqrt(((g - 1) * mn2 + 2) / (2 * g * mn2 - (g - 1))) / sin(beta - theta)
    return beta, m2, p


def mach_text(m):
    return "0.0L" if m == inf else mp.nstr(m, 25) + "L"


def num(x):
    return mp.nstr(x, 25) + "L"


# nu(M) over the range of M and gamma, with M's condition number as a
# function of nu (nu / (M dnu/dM)) beside it.
PM = [  # (M, gamma)
    (1.0001, 1.4), (1.01, 1.4), (1.5, 1.4), (2, 1.4), (3.66, 1.4), (10, 1.4), (1000, 1.4), (1e6, 1.4),
    (1.5, 1.3), (1.001, 1.67), (4, 1.67), (2, 1.0000000001), (1000, 1.0000000001), (1.05, 1.01),
    (30, 1.01), (1.2, 10), (50, 10), (3, 1000), (1.02, 1000),
]
print("// kPrandtlMeyer: M, gamma, nu (degrees), condition number of M(nu)")
for m, g in PM:
    mm, gm = mpf(m), mpf(g)
    nu = nu_of(mm, gm)
    dnu = sqrt(mm * mm - 1) / (mm * (1 + (gm - 1) / 2 * mm * mm))
    cond = nu / (mm * dnu)
    print("    {%r, %r, %s, %s}," % (m, g, num(degrees(nu)), mp.nstr(cond, 3)))

# Centred fans: the Mach number behind and the three ratios, vacuum included.
FANS = [  # (M1, turn degrees, gamma)
    (2.5, 15, 1.4), (1, 30, 1.4), (1.0001, 0.001, 1.4), (3, 60, 1.4), (20, 14, 1.4), (20, 15, 1.4),
    (2, 20, 1.0000000001), (1.5, 10, 1.1), (2, 40, 1.67), (1.3, 2, 10), (5, 1, 1000),
]
print()
print("// kFans: M1, turn (degrees), gamma, M2 (0: vacuum), p2/p1, rho2/rho1, T2/T1")
for m, turn, g in FANS:
    mm, gm = mpf(m), mpf(g)
    m2 = mach_of(nu_of(mm, gm) + radians(mpf(turn)), gm)
    p, rho, t = isentropic(mm, m2, gm)
    print("    {%r, %sL, %r, {%s, %s, %s, %s}}," % (m, turn, g, mach_text(m2), num(p), num(rho), num(t)))


# The diamond: vertices in body axes (chord 1 from the leading edge at the
# origin), turned nose up by alpha into wind axes, where the stream runs
# along +x.
def diamond(mach, eps_deg, alpha_deg, g):
    eps, alpha = radians(mpf(eps_deg)), radians(mpf(alpha_deg))
    t = tan(eps)
    le, up, te, lo = (mpf(0), mpf(0)), (mpf(1) / 2, t / 2), (mpf(1), mpf(0)), (mpf(1) / 2, -t / 2)

    def wind(p):
        # nose up: the body turns clockwise in a frame where the stream runs left to right
        return (p[0] * cos(alpha) + p[1] * sin(alpha), -p[0] * sin(alpha) + p[1] * cos(alpha))

    faces = []
    for front_turn, sign in ((eps - alpha, 1), (eps + alpha, -1)):
        if front_turn > 0:
            beta, m_face, p_face = weak_shock(mach, front_turn, g)
            front = ("Shock", degrees(beta), mpf(0), m_face, p_face)
        elif front_turn < 0:
            m_face = mach_of(nu_of(mach, g) - front_turn, g)
            p_face = isentropic(mach, m_face, g)[0]
            front = ("Expansion", degrees(asin(1 / mach)), degrees(asin(1 / m_face)) if m_face != inf else mpf(0),
                     m_face, p_face)
        else:
            front = ("None", mpf(0), mpf(0), mach, mpf(1))
        m_front, p_front = front[3], front[4]
        if eps == 0:
            rear = ("None", mpf(0), mpf(0), m_front, p_front)
        elif m_front == inf:
            rear = ("Expansion", mpf(0), mpf(0), inf, mpf(0))
        else:
            m_rear = mach_of(nu_of(m_front, g) + 2 * eps, g)
            p_rear = p_front * isentropic(m_front, m_rear, g)[0]
            rear = ("Expansion", degrees(asin(1 / m_front)),
                    degrees(asin(1 / m_rear)) if m_rear != inf else mpf(0), m_rear, p_rear)
        faces.append((front, rear, sign))

    q = g * mach**2 / 2
    lift = drag = moment = mpf(0)
    rows = []
    for (front, rear, sign) in faces:
        shoulder = up if sign > 0 else lo
        for face, a, b in ((front, le, shoulder), (rear, shoulder, te)):
            cp = (face[4] - 1) / q
            rows.append((face[0], face[1], face[2], face[3], face[4], cp))
            pa, pb = wind(a), wind(b)
            dx, dy = pb[0] - pa[0], pb[1] - pa[1]
            # outward normal: the edge turned a quarter away from the body,
            # which lies to the right of an upper edge walked from the nose
            # and to the left of a lower one
            nx, ny = (-dy, dx) if sign > 0 else (dy, -dx)
            # -Cp n integrated over the edge (n unnormalised carries the length)
            fx, fy = -cp * nx, -cp * ny
            mx, my = (pa[0] + pb[0]) / 2, (pa[1] + pb[1]) / 2
            drag += fx
            lift += fy
            moment -= mx * fy - my * fx  # nose up = clockwise
    beta_ = sqrt(mach**2 - 1)
    linear = (4 * alpha / beta_, 4 * (alpha**2 + t**2) / beta_, -2 * alpha / beta_)
    # faces in the order upper front, upper rear, lower front, lower rear
    return rows, (lift, drag, moment), linear


AIRFOILS = [  # (a, v1, epsilon degrees, alpha degrees, gamma)
    (1, 2, "5", "2", 1.4),           # two front shocks
    (1, 3, "10", "15", 1.4),         # an expansion on the upper front face
    (1, 2.5, "5", "-3.5", 1.3),      # negative incidence
    (340, 850, "7.5", "-2.25", 1.4),
    (1, 2, "4", "4", 1.4),           # alpha = epsilon: no wave on the upper front face
    (1, 2, "4", "-4", 1.4),          # alpha = -epsilon: none on the lower one
    (1, 2, "0", "6", 1.4),           # flat plate
    (1, 20, "5", "10", 1.4),         # vacuum on the upper rear face only
    (1, 20, "2", "20", 1.4),         # vacuum on the whole upper surface
    (1, 1.1, "0.3", "0.1", 1.4),     # just supersonic
    (1, 3, "10", "5", 1.0000001),    # gamma near 1
    (1, 4, "3", "1", 10),            # large gamma
    (1, 50, "8", "3", 1.4),          # hypersonic
    (1, 2, "0.01", "0.004", 1.4),    # thin and nearly aligned: close to linear theory
]
print()
print("// kAirfoils: a, v1, epsilon, alpha (degrees), gamma; per face (upper front, upper rear, lower")
print("// front, lower rear) kind, beta or the fan's mu before and after (degrees), M (0: vacuum),")
print("// p/p1, Cp; shock-expansion cl, cd, cm,LE; linear cl, cd, cm,LE")
for a, v1, eps, alpha, g in AIRFOILS:
    mach = mpf(v1) / mpf(a)
    rows, se, lin = diamond(mach, mpf(eps), mpf(alpha), mpf(g))
    face_text = ", ".join("{WaveKind::%s, %s, %s, %s, %s, %s}" % (r[0], num(r[1]), num(r[2]), mach_text(r[3]),
                                                                   num(r[4]), num(r[5])) for r in rows)
    print("    {%r, %r, %sL, %sL, %r, {%s}, {%s}, {%s}}," % (a, v1, eps, alpha, g, face_text,
                                                          ", ".join(num(x) for x in se),
                                                          ", ".join(num(x) for x in lin)))
